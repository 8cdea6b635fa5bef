#pragma once
// Keyboard and controller use of a screen: a focus that moves between the usable controls and a
// key that presses the focused one. It sits on the object of the scene's PointerEventSystem,
// which runs it once per frame in the pointer dispatch, right after the pointers, so every
// component of the frame sees the presses of that frame:
//
//   Object& events = world.create("EventSystem");
//   events.add<engine::PointerEventSystem>();
//   events.add<engine::FocusNavigator>();
//
// The controls it reaches are the buttons, toggles and sliders that a pointer could press now:
// created, active, usable, with a rectangle on the screen whose centre is not covered by another
// element (a panel shown over them). They come in reading order: by rows from top to bottom,
// each row from left to right. A row starts at the highest control not yet placed (by centre)
// and takes every control whose centre lies within that one's height, or whose height holds
// that one's centre.
//
// Keys, as Input names them:
//   tab, rb                next control; shift+tab, lb the previous one (both wrap around)
//   down, right / up, left the same, when arrowKeys is on; on a focused slider left and right
//                          step its value by sliderStep instead
//   return, space          press the focused control (space only with spaceKey): it shows
//                          pressed while the key is held, and clicks or flips when the key goes
//                          up, if it still has the focus
// A text field is reached like a button: Enter or Space starts typing in it. While a field takes
// the typed keys (it was focused for typing, by those keys or by a press on it), the navigator
// leaves every key to it; Enter, a press elsewhere or hiding it ends the typing.
// Escape is left to the screen's back key. The first move shows the focus (the first or last
// control); a press of the mouse or a touch hides it again, as the pointer is in use then. If the
// focused control goes away (hidden, covered, unusable), the focus moves to the first control,
// so a keyboard player keeps a focus when a page or a panel changes.
//
// Screens where the arrows and Space drive and fire switch arrowKeys and spaceKey off and set
// emptyStop: the order then has a stop with no focus after the last control, where the keys
// belong to the field again, and a lost focus stays lost.

#include <vector>

#include "engine/ui/ui_selectable.h"
#include "engine/world/component.h"
#include "engine/world/world.h"

namespace engine {

class PointerEventSystem;

class FocusNavigator : public Component {
 public:
  /// The arrow keys (and so a controller's d-pad) move the focus and step sliders.
  bool arrowKeys = true;
  /// Space presses the focused control, as Enter does.
  bool spaceKey = true;
  /// The order has a stop with no focus after its last control.
  bool emptyStop = false;
  /// How far one left or right key moves a focused slider, in the slider's own units.
  float sliderStep = 0.1f;

  /// The focused control, or nullptr.
  UiSelectable* focused() const { return focus_.get(); }
  /// Gives `control` the focus (nullptr: none). A control that cannot be reached is not taken.
  void setFocus(UiSelectable* control);
  /// The controls the focus reaches now, in reading order.
  std::vector<UiSelectable*> focusOrder() const;
  /// Whether the focus can reach `control` now.
  bool reachable(const UiSelectable& control) const;

  /// One frame of keys; called by the event system on its own object.
  void navigate();
  /// `control` takes the typed keys from now on, until its takesKeys() turns false.
  void typingIn(UiSelectable* control) { typing_ = control; }

  void onActiveChanged(bool active) override;

 private:
  PointerEventSystem* events() const;
  void move(int steps);
  /// Drops a focus that can no longer be reached; in keyboard use it moves to the first control.
  void keepFocus();
  void releaseKey(bool activate);

  ComponentRef<UiSelectable> focus_;
  ComponentRef<UiSelectable> keyTarget_;  // the control the press key went down on
  ComponentRef<UiSelectable> typing_;     // a text field being typed in
  const char* pressKey_ = nullptr;        // which key that was
  bool shown_ = false;                    // the keyboard is in use: a lost focus moves on
};

}  // namespace engine
