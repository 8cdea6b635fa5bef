#pragma once
#include "art/ok_icons.h"
#include <online/ok_probe.h>
#include "app/window.h"
