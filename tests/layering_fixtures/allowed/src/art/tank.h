#pragma once
#include <engine/ok_image.h>
#include <vector>
#include <SDL.h>
