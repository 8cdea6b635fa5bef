#pragma once
#include "scenes/ok_menu.h"
#include "art/ok_icons.h"
#include "ok_runner.h"
