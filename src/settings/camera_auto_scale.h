#pragma once
// Fits the battle field to the screen's shape: the camera's orthographic size follows the
// aspect ratio every frame, with very wide screens (above 2:1) treated as somewhat narrower.
//
// That rule alone shows less than the field's height on screens between about 1.8:1 and 2:1
// and beyond about 2.34:1, so the scene may give the area that must always stay in view (the
// field with a margin, as half extents around the camera's centre): the size never drops below
// what shows that area, and is the rule's size everywhere the rule already shows it.

#include "engine/math.h"
#include "engine/world/camera.h"
#include "engine/world/component.h"

namespace settings {

class CameraAutoScale : public engine::Component {
 public:
  CameraAutoScale() = default;
  /// `mustShow`: half the width and half the height, world units, of the area around the
  /// camera's centre that stays in view whatever the screen's shape; {0, 0} for none.
  explicit CameraAutoScale(engine::Vec2 mustShow) : mustShow_(mustShow) {}

  engine::Camera* camera = nullptr;
  float sizeaspectratio = 0;
  float width = 0;
  float height = 0;

  void onCreate() override;
  void onStart() override { onFrame(); }
  void onFrame() override;

  /// The orthographic size for a screen of `screen` pixels that keeps `mustShow` in view; an
  /// empty screen gives the rule's size of a square one.
  static float sizeFor(engine::Vec2 screen, engine::Vec2 mustShow);

 private:
  engine::Vec2 mustShow_{};
};

}  // namespace settings
