/*
 * Turns pointer positions and key steps into a value between the two ends, and the value back into
 * a knob position. Presses, drags and stepBy all end in setValue. followPointer and knobRect work
 * with the same knob side and travel, so the knob lands under the pointer; the grab offset set at
 * the press holds for the drag that follows.
 */
#include "engine/ui/ui_slider.h"

#include <algorithm>
#include <cmath>

#include "engine/ui/ui_rect.h"

namespace engine {

UiSlider::UiSlider()
    : trackLook{"ui.slider.track", {50, 50, 60, 255}}, knobLook{"ui.slider.knob", {210, 210, 220, 255}} {}

float UiSlider::limited(float v) const {
  // The ends may be reversed, and std::clamp needs the lower one first.
  float lo = std::min(minValue, maxValue), hi = std::max(minValue, maxValue);
  v = std::clamp(v, lo, hi);
  return wholeNumbers ? std::round(v) : v;
}

void UiSlider::setValue(float v) {
  // Compares limited values, not value_, because the ends or wholeNumbers may have changed since
  // it was stored.
  float before = value();
  value_ = limited(v);
  if (value() != before) notifyListeners(onValueChanged, value());
}

void UiSlider::stepBy(int steps, float step) {
  if (steps == 0 || !(step > 0)) return;
  step = std::fabs(step);
  const float direction = maxValue >= minValue ? 1.0f : -1.0f;  // a reversed slider steps the other way
  // Position on the grid of steps from minValue, with a little slack for float error.
  const float at = (value() - minValue) * direction / step;
  constexpr float kSlack = 1e-3f;
  // From 0.55 with step 0.1 the position is 5.5: up gives 5 + 1 = 6, so 0.6, and down gives 6 - 1
  // = 5, so 0.5. The slack lets 2.99999 count as 3, so a step up reaches 4 instead of staying at
  // 3.
  const float target = steps > 0 ? std::floor(at + kSlack) + static_cast<float>(steps)
                                 : std::ceil(at - kSlack) + static_cast<float>(steps);
  setValue(minValue + direction * target * step);
}

float UiSlider::normalizedValue() const {
  if (maxValue == minValue) return 0;
  return std::clamp((value() - minValue) / (maxValue - minValue), 0.0f, 1.0f);
}

RectF UiSlider::knobRect() const {
  const UiRect* r = rect();
  if (!r) return {};
  RectF area = r->screenRect();
  float side = std::min(area.h, area.w);
  float travel = area.w - side;
  return {area.x + travel * normalizedValue(), area.y + (area.h - side) / 2, side, side};
}

void UiSlider::followPointer(const PointerRecord& pointer) {
  const UiRect* r = rect();
  if (!r) return;
  RectF area = r->screenRect();
  float side = std::min(area.h, area.w);
  float travel = area.w - side;
  // A rectangle no wider than it is high leaves the knob no room: the value stays, and the
  // division below never sees zero.
  if (travel <= 0) return;
  float t = std::clamp((pointer.position.x - grabOffset_ - (area.x + side / 2)) / travel, 0.0f, 1.0f);
  setValue(minValue + (maxValue - minValue) * t);
}

void UiSlider::whenPressed(PointerRecord& pointer) {
  RectF knob = knobRect();
  // Off the knob the offset is 0, so its centre jumps to the pointer.
  grabOffset_ = knob.contains(pointer.position) ? pointer.position.x - (knob.x + knob.w / 2) : 0;
  followPointer(pointer);
}

void UiSlider::onPrepareDrag(PointerRecord& pointer) { pointer.useDragThreshold = false; }

void UiSlider::onDrag(PointerRecord& pointer) {
  if (interactable) followPointer(pointer);
}

void UiSlider::draw(DrawList& list, int order) {
  const UiRect* r = rect();
  if (!r) return;
  RectF area = r->screenRect();
  Color tint = multiply(color, stateTint());
  float thickness = area.h * std::clamp(trackThickness, 0.0f, 1.0f);
  drawLook(list, order, {area.x, area.y + (area.h - thickness) / 2, area.w, thickness}, trackLook, tint);
  drawLook(list, order, knobRect(), knobLook, tint);
  drawMarks(list, order, area);
}

}  // namespace engine
