#pragma once
// The default input module: every touch is a pointer of its own (id = touch id), the mouse is
// pointer kMousePointerId once it has shown up. All of them are processed every frame, each
// independently, so two fingers press two controls in the same frame. A lifted finger releases
// what it pressed and leaves what it was over; the mouse keeps hovering after a release.
//
// It trusts the platform layer not to report one contact twice (sdl_input drops SDL's mouse
// copies of touches and touch copies of the mouse).

#include "engine/ui/pointer_input_module.h"

namespace engine {

class StandaloneInputModule : public InputModule {
 public:
  void process() override;

 protected:
  void processTouches();
  void processMouse();
};

}  // namespace engine
