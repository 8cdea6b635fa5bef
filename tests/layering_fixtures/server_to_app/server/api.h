#pragma once
#include "scenes/ok_replay.h"
#include <online/ok_log.h>
#include "app/window.h"
