#pragma once
#include "../text/ok_label.h"
#include <settings/audio.h>
