#pragma once
// The game's pointer input: every touch is a pointer of its own, so a finger can hold a direction
// while another fires, and one contact is never handled both as a touch and as a mouse click.
// In a frame with touches the mouse waits; while the mouse button is held, touches wait.

#include "engine/ui/pointer_input_module.h"

namespace actors {

class StandaloneMultiTouchInputModule : public engine::InputModule {
 public:
  bool canUseTouch = true;
  bool canUseMouse = false;

  void process() override { Process(); }

  void Process();
  void ProcessTouchEvents();
  void ProcessTouchPress(engine::PointerRecord& pointer, bool pressed, bool released);
  void ProcessMouseEvent();
  void ProcessMousePress(engine::PointerRecord& pointer);
};

}  // namespace actors
