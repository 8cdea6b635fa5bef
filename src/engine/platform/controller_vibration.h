#pragma once
// Vibration on desktop: a short rumble of the first connected game controller (the one opened
// first by SdlInput). Without a controller, or without rumble support, nothing happens; every
// call is counted either way.

#include "engine/platform/platform_services.h"

namespace engine {

class ControllerVibration : public Vibration {
 public:
  static constexpr unsigned kRumbleMilliseconds = 200;
  static constexpr unsigned short kRumbleStrength = 0xC000;  // of 0xFFFF, both motors

  void vibrate() override;
};

}  // namespace engine
