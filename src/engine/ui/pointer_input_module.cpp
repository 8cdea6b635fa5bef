/*
 * Turns pointer positions, presses and releases into handler events, with one PointerRecord per id
 * carrying the gesture from frame to frame. updatePointer has to come first, as the other steps
 * read the hit it finds. pressPointer fixes the pressed object and the drag target, processDrag
 * may take the press away again, and releasePointer settles click, drop and end of drag.
 */
#include "engine/ui/pointer_input_module.h"

#include <algorithm>

#include "engine/engine.h"
#include "engine/ui/pointer_event_system.h"

namespace engine {

namespace {

/// Two presses on one object this close together count as a double click.
constexpr double kRepeatClickSeconds = 0.3;

bool isAncestorOrSelf(const Object* ancestor, const Object* o) {
  for (; o; o = o->parent())
    if (o == ancestor) return true;
  return false;
}

}  // namespace

Input& InputModule::input() const { return system_->engine().input(); }

PointerRecord& InputModule::pointerRecord(int id, bool* created) {
  // An existing record is left untouched. A new one starts with the mouse's id by default, hence
  // the assignment below.
  auto [it, made] = pointers_.try_emplace(id);
  if (made) it->second.id = id;
  if (created) *created = made;
  return it->second;
}

PointerRecord* InputModule::findPointerRecord(int id) {
  auto it = pointers_.find(id);
  return it == pointers_.end() ? nullptr : &it->second;
}

void InputModule::removePointerRecord(int id) { pointers_.erase(id); }

void InputModule::updatePointer(PointerRecord& pointer, Vec2 position, bool fresh) {
  // A fresh record has no earlier position to subtract; the difference would be a false jump.
  pointer.delta = fresh ? Vec2{} : position - pointer.position;
  pointer.position = position;
  pointer.hit = eventSystem().raycast(position);
}

void InputModule::pressPointer(PointerRecord& p) {
  Object* hit = p.hit.get();
  p.eligibleForClick = true;
  p.delta = {};
  p.dragging = false;
  p.useDragThreshold = true;
  p.pressPosition = p.position;
  p.pressHit = hit;
  if (p.entered.get() != hit) moveHover(p, hit);

  // An object that handles only clicks takes the press when nothing upwards took the down event.
  Object* pressed = sendPointerEventUpwards(hit, PointerEvent::Down, p);
  if (!pressed) pressed = findPointerHandler(hit, PointerEvent::Click);

  double now = eventSystem().clock();
  // Runs before pressTime is overwritten. Presses on one object at 10.0 s and 10.2 s count 1 and
  // 2; a third at 10.6 s starts again at 1.
  if (pressed && pressed == p.lastPressed.get() && now - p.pressTime < kRepeatClickSeconds)
    ++p.clickCount;
  else
    p.clickCount = 1;
  p.pressTime = now;
  p.pressed = pressed;

  p.dragTarget = findPointerHandler(hit, PointerEvent::Drag);
  if (Object* drag = p.dragTarget.get()) sendPointerEvent(drag, PointerEvent::PrepareDrag, p);
}

void InputModule::releasePointer(PointerRecord& p, bool leave) {
  Object* pressed = p.pressed.get();
  if (pressed) sendPointerEvent(pressed, PointerEvent::Up, p);
  // Looked up afresh from the current hit, so a release over a child of the button still clicks,
  // and one beside it does not.
  Object* clickHandler = findPointerHandler(p.hit.get(), PointerEvent::Click);
  if (pressed && pressed == clickHandler && p.eligibleForClick)
    sendPointerEvent(pressed, PointerEvent::Click, p);
  else if (p.dragTarget.get() && p.dragging)
    sendPointerEventUpwards(p.hit.get(), PointerEvent::Drop, p);

  p.eligibleForClick = false;
  // Empty if a drag took the press away, so the next press counts as a first one.
  p.lastPressed = p.pressed;
  p.pressed = {};
  if (Object* drag = p.dragTarget.get(); drag && p.dragging) sendPointerEvent(drag, PointerEvent::EndDrag, p);
  p.dragging = false;
  p.dragTarget = {};
  if (leave) moveHover(p, nullptr);
}

void InputModule::processMove(PointerRecord& p) { moveHover(p, p.hit.get()); }

void InputModule::processDrag(PointerRecord& p) {
  Object* drag = p.dragTarget.get();
  if (!drag || (p.delta.x == 0 && p.delta.y == 0)) return;
  // Distance is measured from the press, not per frame, so slow movement adds up: at 3 pixels a
  // frame and a threshold of 10, the drag begins in the fourth frame.
  if (!p.dragging && (!p.useDragThreshold || (p.position - p.pressPosition).length() >= eventSystem().dragThreshold)) {
    sendPointerEvent(drag, PointerEvent::BeginDrag, p);
    p.dragging = true;
  }
  if (!p.dragging) return;
  if (Object* pressed = p.pressed.get(); pressed && pressed != drag) {
    sendPointerEvent(pressed, PointerEvent::Up, p);
    p.eligibleForClick = false;
    // Cleared so that releasePointer sends this object no second release.
    p.pressed = {};
    p.pressHit = {};
  }
  sendPointerEvent(drag, PointerEvent::Drag, p);
}

void InputModule::moveHover(PointerRecord& p, Object* target) {
  Object* entered = p.entered.get();
  // If the entered object was removed it reads null, and its remaining ancestors get their exit
  // here.
  if (!target || !entered) {
    // Leave everything it was over (deepest first), then enter the new chain from scratch.
    std::vector<ObjectRef> left;
    left.swap(p.hovered);
    for (const ObjectRef& r : left)
      if (Object* o = r.get()) sendPointerEvent(o, PointerEvent::Exit, p);
    p.entered = {};
    if (!target) return;
  } else if (entered == target) {
    return;
  }
  // The nearest object above both: enter and exit stop below it.
  Object* common = nullptr;
  // Moving from C (under B under A) to D (under A) finds A: C and B exit, D enters, A hears
  // nothing.
  if (entered)
    for (Object* o = target; o && !common; o = o->parent())
      if (isAncestorOrSelf(o, entered)) common = o;
  for (Object* o = entered; o && o != common; o = o->parent()) {
    sendPointerEvent(o, PointerEvent::Exit, p);
    std::erase_if(p.hovered, [o](const ObjectRef& r) { return r.get() == o || !r; });
  }
  p.entered = target;
  // `hovered` stays deepest first: the new chain goes in front of the common ancestors.
  std::vector<ObjectRef> chain;
  for (Object* o = target; o && o != common; o = o->parent()) chain.emplace_back(o);
  p.hovered.insert(p.hovered.begin(), chain.begin(), chain.end());
  for (const ObjectRef& r : chain)
    if (Object* o = r.get()) sendPointerEvent(o, PointerEvent::Enter, p);
}

// Unlike releasePointer, this sends neither click nor drop.
void InputModule::deactivate() {
  for (auto& [id, p] : pointers_) {
    if (Object* pressed = p.pressed.get()) sendPointerEvent(pressed, PointerEvent::Up, p);
    if (Object* drag = p.dragTarget.get(); drag && p.dragging) sendPointerEvent(drag, PointerEvent::EndDrag, p);
    moveHover(p, nullptr);
  }
  pointers_.clear();
}

}  // namespace engine
