#pragma once
// One named picture of the game, still or animated.

#include <string>
#include <vector>

#include "engine/platform/image.h"

namespace art {

/// Pixels per world unit: a field cell (2 × 2 units) is 16 × 16 pixels.
inline constexpr int kPixelsPerUnit = 8;
/// Side of a field cell, and of a tank, in pixels.
inline constexpr int kCellPixels = 2 * kPixelsPerUnit;

struct Sprite {
  std::string name;
  std::vector<engine::Image> frames;  // all the same size; one frame for a still picture
  float frameSeconds = 0.0f;          // time per frame of a looping animation; 0 when still
};

}  // namespace art
