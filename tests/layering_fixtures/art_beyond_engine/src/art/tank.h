#pragma once
#include "engine/ok_image.h"
#include "text/font.h"
