#pragma once
// Undoes a frozen battle: before its first frame, sets the time scale and the listener volume
// back to 1. Every screen that a frozen game-over screen can lead to holds one.

#include "engine/world/component.h"

namespace core {

class ResetAudioAndGameSpeed : public engine::Component {
 public:
  void onStart() override;
};

}  // namespace core
