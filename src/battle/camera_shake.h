#pragma once
// A short shake of the field's view, for the player's own tank destroyed: the current camera's
// view is moved about its resting place by up to `amplitude` world units (Camera::shake), dying
// away over `seconds`, and put back exactly. The camera's object stays where it is, so the
// controls laid out round the field hold still under the fingers, and a battle replayed without
// the shake (vibration off) meets every touch where the player made it. Only while vibration is
// on (VibrateOption 1), the same switch that makes the device rumble; otherwise it does nothing.
// Counted in scaled time.
//
// A second shake while one runs takes over from it, so overlapping shakes never leave the view
// off its place. The motion is a fixed pattern, not a random draw: it leaves the battle's random
// numbers alone.

#include "engine/math.h"
#include "engine/world/camera.h"
#include "engine/world/component.h"
#include "engine/world/world.h"

namespace battle {

class CameraShake : public engine::Component {
 public:
  float seconds = 0.45f;
  float amplitude = 0.35f;

  void onStart() override;
  void onFrame() override;
  /// True from the start until the camera is back at rest.
  bool shaking() const { return shaking_; }

 private:
  void settle();

  engine::ComponentRef<engine::Camera> camera_;
  float age_ = 0;
  bool shaking_ = false;
};

}  // namespace battle
