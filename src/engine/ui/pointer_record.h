#pragma once
// What the event system knows about one pointer: the mouse (id kMousePointerId) or one touch
// (its touch id). Input modules keep one record per pointer across frames and hand it to every
// handler they call, so a handler can read where the pointer is, where it went down, and change
// the few fields meant for it (useDragThreshold, eligibleForClick).
//
// Targets are held as ObjectRefs: an object removed while a finger is on it simply reads null.

#include <vector>

#include "engine/math.h"
#include "engine/world/world.h"

namespace engine {

inline constexpr int kMousePointerId = -1;

struct PointerRecord {
  int id = kMousePointerId;
  Vec2 position;       // window pixels, top-left origin
  Vec2 delta;          // movement since the last frame
  Vec2 pressPosition;  // where it last went down

  ObjectRef hit;                   // the topmost element under it this frame (raycast)
  ObjectRef entered;               // the element it is over, as last told by enter and exit
  std::vector<ObjectRef> hovered;  // `entered` and its ancestors, sent enter; deepest first
  ObjectRef pressHit;              // the element under it when it last went down (kept after the
                                   // release: a click may remove or hide it in its own frame)
  ObjectRef pressed;               // the object that took the press: gets the release, and the click
  ObjectRef lastPressed;           // `pressed` of the previous press, for counting repeated clicks
  ObjectRef dragTarget;            // the nearest draggable object under the press

  bool dragging = false;
  bool eligibleForClick = false;  // a release over `pressed` clicks it; a drag clears it
  bool useDragThreshold = true;   // false: a drag begins with the first movement
  int clickCount = 0;             // 1 on a press, 2 for a quick second press on the same object…
                                  // (a touch's record ends with its finger, so touches count 1)
  double pressTime = -1;          // event-system clock at the last press

  bool isMouse() const { return id == kMousePointerId; }
};

}  // namespace engine
