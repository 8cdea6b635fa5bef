#pragma once
#include "art/ok_icons.h"
#include "panel/ok_panel.h"
#include "state/ok_flags.h"
#include "engine/ok_world.h"
#include "ok_own.h"
