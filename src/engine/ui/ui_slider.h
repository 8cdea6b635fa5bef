#pragma once
// A horizontal slider from minValue (left) to maxValue (right). Pressing on the track moves the
// knob under the pointer; pressing on the knob and dragging moves it with the pointer without a
// jump; with the focus, the left and right keys step it (FocusNavigator, stepBy). Listeners hear
// every change of the value, by pointer, key or code.
//
// Drawn as a track across the middle of its rectangle and a square knob as high as the
// rectangle, whose centre travels from half a knob in from the left end to half a knob in from
// the right end.

#include <functional>
#include <vector>

#include "engine/ui/ui_selectable.h"

namespace engine {

class UiSlider : public UiSelectable, public DragHandler {
 public:
  UiSlider();

  float minValue = 0;
  float maxValue = 1;
  bool wholeNumbers = false;
  UiLook trackLook, knobLook;
  float trackThickness = 0.35f;  // of the rectangle's height

  std::vector<std::function<void(float)>> onValueChanged;

  /// The value, within minValue and maxValue (rounded with wholeNumbers).
  float value() const { return limited(value_); }
  /// Sets the value (limited and rounded); listeners run when it changes.
  void setValue(float v);
  void setValueWithoutNotify(float v) { value_ = limited(v); }
  /// Moves the value `steps` whole steps of `step` towards maxValue (negative: towards minValue),
  /// onto the grid of multiples of `step` from minValue: from 0.55 one step of 0.1 up is 0.6.
  void stepBy(int steps, float step);
  /// 0 at minValue, 1 at maxValue.
  float normalizedValue() const;
  /// The knob's rectangle in window pixels.
  RectF knobRect() const;

  void draw(DrawList& list, int order) override;
  void onDrag(PointerRecord& pointer) override;
  void onPrepareDrag(PointerRecord& pointer) override;

 protected:
  void whenPressed(PointerRecord& pointer) override;

 private:
  float limited(float v) const;
  void followPointer(const PointerRecord& pointer);
  float value_ = 0;
  float grabOffset_ = 0;  // pointer x minus knob centre x when the knob itself was grabbed
};

}  // namespace engine
