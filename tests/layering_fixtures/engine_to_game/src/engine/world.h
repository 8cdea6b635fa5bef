#pragma once
#include <SDL.h>
#include "engine/ok_object.h"
#include "core/game.h"
