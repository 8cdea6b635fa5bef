/*
 * Holds an on/off value and draws one of two looks for it; clicks and key presses flip it through
 * setIsOn, so listeners hear only real changes.
 */
#include "engine/ui/ui_toggle.h"

#include "engine/ui/ui_rect.h"

namespace engine {

UiToggle::UiToggle() : onLook{"ui.toggle.on", {80, 170, 90, 255}}, offLook{"ui.toggle.off", {90, 90, 100, 255}} {}

void UiToggle::setIsOn(bool on) {
  if (on == isOn_) return;
  isOn_ = on;
  notifyListeners(onValueChanged, isOn_);
}

void UiToggle::onPointerClick(PointerRecord&) {
  if (interactable) setIsOn(!isOn_);
}

void UiToggle::whenKeyUp(bool activate) {
  // No usable test is needed: keyUp already made `activate` false for an unusable toggle.
  if (activate) setIsOn(!isOn_);
}

void UiToggle::draw(DrawList& list, int order) {
  const UiRect* r = rect();
  if (!r) return;
  RectF dest = r->screenRect();
  if (boxSize > 0) {
    Vec2 scale = r->pixelScale();
    float w = boxSize * scale.x, h = boxSize * scale.y;
    dest = {dest.x, dest.y + (dest.h - h) / 2, w, h};
  }
  drawLook(list, order, dest, isOn_ ? onLook : offLook, multiply(color, stateTint()));
  // The marks surround the whole rectangle, even when only the box is drawn.
  drawMarks(list, order, r->screenRect());
}

}  // namespace engine
