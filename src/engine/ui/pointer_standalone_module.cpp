/*
 * Feeds each touch, then the mouse, through the steps of InputModule. A touch record lives until
 * its finger lifts or its id is missing from the input; the mouse record stays.
 */
#include "engine/ui/pointer_standalone_module.h"

#include <algorithm>

#include "engine/platform/input.h"

namespace engine {

void StandaloneInputModule::process() {
  processTouches();
  processMouse();
}

void StandaloneInputModule::processTouches() {
  const std::vector<Touch>& touches = input().touches();
  for (const Touch& t : touches) {
    bool fresh = false;
    PointerRecord& p = pointerRecord(t.id, &fresh);
    updatePointer(p, t.position, fresh);
    if (t.phase == TouchPhase::Began) pressPointer(p);
    if (t.phase == TouchPhase::Ended) {
      releasePointer(p, true);
      removePointerRecord(t.id);
      // The record behind p is erased, so the hover and drag steps must not run.
      continue;
    }
    processMove(p);
    processDrag(p);
  }
  // A touch that vanished without an end (the input was reset) still lets go of its control.
  std::vector<int> gone;
  // Ids are gathered first because erasing a record inside this loop would invalidate its
  // iterator.
  for (const auto& [id, p] : pointerRecords())
    if (id != kMousePointerId &&
        std::none_of(touches.begin(), touches.end(), [id = id](const Touch& t) { return t.id == id; }))
      gone.push_back(id);
  for (int id : gone) {
    releasePointer(*findPointerRecord(id), true);
    removePointerRecord(id);
  }
}

void StandaloneInputModule::processMouse() {
  const Input& in = input();
  if (!in.mousePresent()) return;
  bool fresh = false;
  PointerRecord& p = pointerRecord(kMousePointerId, &fresh);
  updatePointer(p, in.mousePosition(), fresh);
  if (in.mousePressed()) pressPointer(p);
  // Checked after the press, so a press and release within one frame still make a whole click.
  if (in.mouseReleased()) releasePointer(p, false);
  processMove(p);
  processDrag(p);
}

}  // namespace engine
