#pragma once
#include "engine/ok_log.h"
