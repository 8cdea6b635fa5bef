#pragma once
// A short shake of the field's view, for the player's own tank destroyed: the current camera is
// moved about its resting place by up to `amplitude` world units, dying away over `seconds`, and
// put back exactly. Only while vibration is on (VibrateOption 1), the same switch that makes the
// device rumble; otherwise it does nothing. Counted in scaled time.
//
// A second shake while one runs takes over from it with the same resting place, so overlapping
// shakes never leave the camera off its place. The motion is a fixed pattern, not a random draw:
// it leaves the battle's random numbers alone.

#include "engine/math.h"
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

  engine::ObjectRef camera_;
  engine::Vec3 rest_;
  float age_ = 0;
  bool shaking_ = false;
};

}  // namespace battle
