/*
 * Feeds touches and the mouse into pointer records, which are then pressed, released, moved and
 * dragged. Process looks at touches first, and its two flags decide which source may act, with
 * canUseTouch carrying the choice into the next frame.
 */
#include "actors/standalone_multi_touch_input_module.h"

#include "engine/platform/input.h"

namespace actors {

void StandaloneMultiTouchInputModule::Process() {
  if (!input().touches().empty() && canUseTouch) {
    canUseMouse = false;
    ProcessTouchEvents();
  } else {
    canUseMouse = true;
  }
  const engine::Input& in = input();
  // The release frame must count too, or a press would never be released. Touches wait until one
  // frame has passed with the button neither held nor released, because canUseTouch is set again
  // only at its end.
  if ((in.mouseHeld() || in.mouseReleased()) && canUseMouse) {
    canUseTouch = false;
    ProcessMouseEvent();
  } else {
    canUseTouch = true;
  }
}

void StandaloneMultiTouchInputModule::ProcessTouchEvents() {
  for (const engine::Touch& touch : input().touches()) {
    bool fresh = false;
    engine::PointerRecord& pointer = pointerRecord(touch.id, &fresh);
    updatePointer(pointer, touch.position, fresh);
    const bool pressed = touch.phase == engine::TouchPhase::Began;
    const bool released = touch.phase == engine::TouchPhase::Ended;
    ProcessTouchPress(pointer, pressed, released);
    if (!released) {
      processMove(pointer);
      processDrag(pointer);
    } else {
      // Dropped after the release, so a later touch with the same id starts on a new record.
      removePointerRecord(touch.id);
    }
  }
}

void StandaloneMultiTouchInputModule::ProcessTouchPress(engine::PointerRecord& pointer, bool pressed, bool released) {
  if (pressed) pressPointer(pointer);
  if (released) releasePointer(pointer, true);  // a lifted finger leaves its button
}

void StandaloneMultiTouchInputModule::ProcessMouseEvent() {
  bool fresh = false;
  engine::PointerRecord& pointer = pointerRecord(engine::kMousePointerId, &fresh);
  updatePointer(pointer, input().mousePosition(), fresh);
  ProcessMousePress(pointer);
  processMove(pointer);
  processDrag(pointer);
}

// Press comes before release, so a click that starts and ends within one frame gets both.
void StandaloneMultiTouchInputModule::ProcessMousePress(engine::PointerRecord& pointer) {
  if (input().mousePressed()) pressPointer(pointer);
  if (input().mouseReleased()) releasePointer(pointer, false);  // the mouse stays where it is
}

}  // namespace actors
