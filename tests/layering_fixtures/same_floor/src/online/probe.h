#pragma once
#include "battle/ok_waves.h"
#include "progression/shop.h"
