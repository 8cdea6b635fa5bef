#pragma once
#include "../text/ok_label.h"
#include "core/ok_game.h"
#include <box2d/box2d.h>
