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
// The controls it moves to are the buttons, toggles and sliders that a pointer could press now:
// created, active, usable, focusable, with a rectangle on the screen whose centre is not covered
// by another element (a panel shown over them). While a dialog is shown (UiDialog) only the
// controls under the one on top count. Their order, for Tab, goes by focus group
// (UiSelectable::focusGroup, lowest first) and within a group in reading order: by rows from top
// to bottom, each row from left to right. A row starts at the highest control not yet placed (by
// centre) and takes every control whose centre lies within that one's height, or whose height
// holds that one's centre.
//
// Keys, as Input names them:
//   tab, rb                the next control in the order; shift+tab, lb the previous one (both
//                          wrap around)
//   up, down, left, right  with arrowKeys (or in a dialog): the nearest control in that direction
//                          on the screen (one in line first), wrapping round to the far side when
//                          there is none, to one in line; on a focused slider left and right step
//                          its value by sliderStep instead
//   return, space          press the focused control (space only with spaceKey): it shows
//                          pressed while the key is held, and clicks or flips when the key goes
//                          up, if it still has the focus
// A text field is reached like a button: Enter or Space starts typing in it. While a field takes
// the typed keys (it was focused for typing, by those keys or by a press on it), the navigator
// leaves every key to it; Enter, a press elsewhere or hiding it ends the typing.
// Escape is left to the screen's back key.
//
// A screen opens with its first control focused, and a dialog that opens focuses its own first
// control; the focus frame shows from the first key that moves or presses, and a press of the
// mouse or a touch hides it again until a key is used, as the pointer is in use then. A control
// that becomes unusable under the focus keeps it (a further Enter does nothing there); one that
// goes away (hidden, covered, outside the dialog now on top) hands it to the first control.
//
// Screens where the arrows and Space drive and fire switch arrowKeys and spaceKey off and set
// emptyStop: they open with no focus, the order has a stop with no focus after its last control,
// where the keys belong to the field again, a lost focus stays lost and a pointer press drops it.
// A dialog has no such stop.

#include <vector>

#include "engine/math.h"
#include "engine/ui/ui_dialog.h"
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
  /// The order has a stop with no focus after its last control, and the screen opens on it.
  bool emptyStop = false;
  /// How far one left or right key moves a focused slider, in the slider's own units.
  float sliderStep = 0.1f;

  /// The focused control, or nullptr. It may be shown or not (shown()).
  UiSelectable* focused() const { return focus_.get(); }
  /// Whether the focus frame shows: the keys are in use.
  bool shown() const { return shown_; }
  /// Gives `control` the focus and shows it (nullptr: none). A control that cannot be reached is
  /// not taken.
  void setFocus(UiSelectable* control);
  /// The controls the focus moves to now, in the order of Tab.
  std::vector<UiSelectable*> focusOrder() const;
  /// Whether the focus can move to `control` now.
  bool reachable(const UiSelectable& control) const;
  /// The dialog that owns the focus now, or nullptr.
  UiDialog* dialog() const { return dialog_.get(); }

  /// One frame of keys; called by the event system on its own object.
  void navigate();
  /// `control` takes the typed keys from now on, until its takesKeys() turns false.
  void typingIn(UiSelectable* control) { typing_ = control; }

  void onActiveChanged(bool active) override;

 private:
  PointerEventSystem* events() const;
  /// Whether `control` may keep the focus: as reachable, but it may have become unusable.
  bool holdable(const UiSelectable& control) const;
  bool visible(const UiSelectable& control) const;
  /// The order of Tab, with `held` in it where it stands if it holds the focus while unusable.
  std::vector<UiSelectable*> orderWith(const UiSelectable* held) const;
  void move(int steps);
  /// The nearest control from the focus in `direction` (a unit step on one axis), wrapping round.
  UiSelectable* neighbour(Vec2 direction) const;
  /// Follows the dialogs: the one shown last owns the focus, and focuses its first control.
  void followDialogs();
  /// Drops a focus that can no longer be held; outside emptyStop screens (and in a dialog) the
  /// first control takes it.
  void keepFocus();
  void releaseKey(bool activate);
  /// Puts the focus on `control` without changing whether it shows.
  void take(UiSelectable* control);
  void show(bool shown);

  ComponentRef<UiSelectable> focus_;
  ComponentRef<UiSelectable> keyTarget_;        // the control the press key went down on
  ComponentRef<UiSelectable> typing_;           // a text field being typed in
  const char* pressKey_ = nullptr;              // which key that was
  bool shown_ = false;                          // the keyboard is in use: the frame shows
  ComponentRef<UiDialog> dialog_;               // the dialog on top
  std::vector<ComponentRef<UiDialog>> opened_;  // the dialogs shown, in the order they opened
  mutable std::vector<UiDialog*> dialogScratch_;
};

}  // namespace engine
