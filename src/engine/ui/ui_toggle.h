#pragma once
// An on/off switch. A click on a usable toggle flips it, and so does a key press through the
// focus; listeners hear every change of the value, by click, key or code. Its caption is a UiLabel on a child object.

#include <functional>
#include <vector>

#include "engine/ui/ui_selectable.h"

namespace engine {

class UiToggle : public UiSelectable, public PointerClickHandler {
 public:
  UiToggle();

  UiLook onLook, offLook;
  /// Side of the square box drawn at the left of the rectangle, in reference pixels; 0 draws the
  /// on or off picture over the whole rectangle.
  float boxSize = 0;

  std::vector<std::function<void(bool)>> onValueChanged;

  bool isOn() const { return isOn_; }
  /// Sets the value; listeners run when it changes.
  void setIsOn(bool on);
  void setIsOnWithoutNotify(bool on) { isOn_ = on; }

  void onPointerClick(PointerRecord& pointer) override;
  void draw(DrawList& list, int order) override;

 protected:
  void whenKeyUp(bool activate) override;

 private:
  bool isOn_ = false;
};

}  // namespace engine
