#pragma once
  #  include "../battle/waves.h"
