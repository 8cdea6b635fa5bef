#pragma once
// Removes its object after a time set in the template (explosions and other effects), counted
// in scaled time: a frozen game keeps it.

#include "engine/world/component.h"

namespace battle {

class DestroyObjectOverTime : public engine::Component {
 public:
  explicit DestroyObjectOverTime(float seconds) : timeToDestroy(seconds) {}

  float timeToDestroy;
  float counter = 0;

  void onStart() override { counter = timeToDestroy; }
  void onFrame() override;
};

}  // namespace battle
