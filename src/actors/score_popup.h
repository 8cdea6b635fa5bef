#pragma once
// The points a destroyed tank gives, shown where it stood: a row of digit sprites that rises and
// fades, then removes itself. Counted in scaled time, so a paused or frozen battle holds it.
//
// The enemy tank copies the popup's template where it dies and calls show() with its points.
// Settings: riseSpeed, seconds, order, digitClip (the clip of digit d is digitClip + d),
// digitStep.

#include <string>

#include "engine/world/component.h"

namespace actors {

class ScorePopup : public engine::Component {
 public:
  float riseSpeed = 1.5f;  // world units a second, upwards
  float seconds = 0.9f;    // from show() to its removal; it fades over the second half
  int order = 25;          // drawing order of the digits
  std::string digitClip = "points.";
  float digitStep = 0.5f;  // world units from one digit's centre to the next

  /// Builds one child sprite per decimal digit of `points`, centred on the popup's position.
  /// Negative points show nothing.
  void show(int points);
  void onFrame() override;

 private:
  float age_ = 0;
};

}  // namespace actors
