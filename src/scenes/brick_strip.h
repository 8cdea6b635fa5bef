#pragma once
// A row of bricks across the whole width of its element, however wide the window: the strip
// lays more bricks whenever its element grows wider than the bricks it has (a window made wider,
// a very wide screen). Bricks are added from the middle outwards and never removed.

#include <string>

#include "engine/world/component.h"

namespace scenes {

class BrickStrip : public engine::Component {
 public:
  /// `image` is the brick's picture and `tile` its side, reference pixels.
  BrickStrip(std::string image, float tile) : image_(std::move(image)), tile_(tile) {}

  void onStart() override { onFrame(); }
  void onFrame() override;

  /// Bricks laid so far (an odd number once started: one in the middle, pairs beside it).
  int bricks() const { return bricks_; }

 private:
  void lay(float x);
  std::string image_;
  float tile_;
  int bricks_ = 0;
};

}  // namespace scenes
