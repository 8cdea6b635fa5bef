/*
 * Keeps the record of what holds a control, a list of pointer ids and one key flag, and derives
 * its state, tint and marks from it. Pointer and key events change the record first and then call
 * a virtual hook, so a hook that asks state() or holders() sees the new situation. Hiding the
 * control empties the record without waiting for the releases.
 */
#include "engine/ui/ui_selectable.h"

#include <algorithm>

#include "engine/ui/ui_rect.h"

namespace engine {

namespace {

// A frame of `thickness` pixels just outside `area`.
void drawFrame(DrawList& list, int order, RectF area, float thickness, Color color) {
  const float t = thickness;
  auto fill = [&](RectF r) {
    DrawCommand c;
    c.kind = DrawCommand::Kind::Fill;
    c.order = order;
    c.dest = r;
    c.tint = color;
    list.add(c);
  };
  // The top and bottom bars take the corners and the side bars only the height of the area, so no
  // pixel is filled twice; a translucent colour would blend twice there.
  fill({area.x - t, area.y - t, area.w + 2 * t, t});       // top
  fill({area.x - t, area.y + area.h, area.w + 2 * t, t});  // bottom
  fill({area.x - t, area.y, t, area.h});                   // left
  fill({area.x + area.w, area.y, t, area.h});              // right
}

}  // namespace

UiSelectable::State UiSelectable::state() const {
  if (!interactable) return State::Disabled;
  if (!pressing_.empty() || keyHeld_) return State::Pressed;
  return hovered_ ? State::Hovered : State::Normal;
}

Color UiSelectable::stateTint() const {
  switch (state()) {
    case State::Normal:
    case State::Hovered: return {255, 255, 255, 255};  // the hover is a light drawn over it
    case State::Pressed: return {200, 200, 200, 255};
    case State::Disabled: return {160, 160, 160, 160};
  }
  return {};
}

void UiSelectable::drawMarks(DrawList& list, int order, RectF area) const {
  if (state() == State::Hovered) {
    DrawCommand light;
    light.kind = DrawCommand::Kind::Fill;
    light.order = order;
    light.dest = area;
    light.tint = kHoverLight;
    list.add(light);
  }
  // Frames a few reference pixels thick, at least two window pixels.
  const UiRect* r = rect();
  const float scale = r ? r->pixelScale().y : 1.0f;
  if (chosen) drawFrame(list, order, area, std::max(2.0f, 3 * scale), kChosenFrameColor);
  if (focused_) {
    const float t = std::max(2.0f, 6 * scale);
    // The focus frame goes around the chosen frame when both show. At scale 1 the chosen one is 3
    // thick, the focus one is 6 and starts 6 out, which leaves a gap of 3.
    RectF outer = chosen ? RectF{area.x - t, area.y - t, area.w + 2 * t, area.h + 2 * t} : area;
    drawFrame(list, order, outer, t, kFocusFrameColor);
  }
}

void UiSelectable::keyDown() {
  if (!interactable || keyHeld_) return;
  keyHeld_ = true;
  whenKeyDown();
}

void UiSelectable::keyUp(bool activate) {
  if (!keyHeld_) return;
  keyHeld_ = false;
  // A control that became unusable while the key was down still ends the hold, but does not
  // activate.
  whenKeyUp(activate && interactable);
}

void UiSelectable::onPointerDown(PointerRecord& pointer) { holdBy(pointer); }

void UiSelectable::onPointerUp(PointerRecord& pointer) { letGoOf(pointer); }

void UiSelectable::holdBy(PointerRecord& pointer) {
  if (!interactable || holds(pointer.id)) return;
  pressing_.push_back(pointer.id);
  whenPressed(pointer);
}

void UiSelectable::letGoOf(PointerRecord& pointer) {
  auto it = std::find(pressing_.begin(), pressing_.end(), pointer.id);
  if (it == pressing_.end()) return;
  pressing_.erase(it);
  whenReleased(pointer);
}

bool UiSelectable::holds(int pointerId) const {
  return std::find(pressing_.begin(), pressing_.end(), pointerId) != pressing_.end();
}

void UiSelectable::onActiveChanged(bool active) {
  if (active) return;
  if (!pressing_.empty()) {
    // However many pointers held it, whenLetGo runs once. When one of them goes up later, letGoOf
    // finds no id and does nothing.
    pressing_.clear();
    whenLetGo();
  }
  if (keyHeld_) {
    keyHeld_ = false;
    whenKeyUp(false);
  }
}

}  // namespace engine
