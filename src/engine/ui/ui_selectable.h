#pragma once
// What buttons, toggles and sliders share: the usable flag, the pressed state, the hover and
// the keyboard focus, and the marks that show them.
//
// A control is pressed while at least one pointer that went down on it is still down (several
// fingers may hold one control; a second finger on a held control adds nothing but its own hold),
// or while the key that pressed it through the focus is held. An
// unusable control ignores presses, clicks and drags but still covers what lies under it; a
// pointer that pressed it before it became unusable still releases it. Hiding a control that is
// held lets it go at once: its pointers and its key press are forgotten and it is released once,
// without a click, so whatever its press started (a pad flag) ends with it.
//
// The event system sets the hover (the mouse is over it) and the focus navigator the focus; a
// widget's draw() ends with drawMarks(), which lightens a hovered usable control, draws a frame
// around a chosen one (the selected item of a palette) and a bright frame around the focused one.

#include <vector>

#include "engine/ui/pointer_events.h"
#include "engine/ui/ui_graphic.h"

namespace engine {

class UiSelectable : public UiGraphic, public PointerDownHandler, public PointerUpHandler {
 public:
  enum class State { Normal, Hovered, Pressed, Disabled };

  /// Whether the control can be used ("interactable"); screens switch it every frame.
  bool interactable = true;
  /// Whether the keyboard focus stops on it; false for controls made for fingers only (a
  /// driving pad, which the keys themselves replace).
  bool focusable = true;
  /// The keyboard focus goes through lower groups first, each in reading order (the editor's
  /// palette, then its pad, then its file buttons).
  int focusGroup = 0;
  /// Shown with a steady frame: the chosen one of a group (the selected tile of a palette).
  bool chosen = false;

  /// True while the control takes the keys itself (a text field being typed in): the focus
  /// navigator leaves them to it.
  virtual bool takesKeys() const { return false; }

  /// Disabled before pressed before hovered.
  State state() const;
  bool isPressed() const { return interactable && (!pressing_.empty() || keyHeld_); }
  /// The mouse is over it (or over a part of it, such as its caption).
  bool isHovered() const { return hovered_; }
  /// It has the keyboard focus and shows it (the keys are in use): Enter presses it.
  bool hasFocus() const { return focused_; }

  /// The press key went down while it had the focus: it shows pressed until keyUp.
  void keyDown();
  /// The press key went up. With `activate` (it still has the focus) the control does what a
  /// click does: a button clicks, a toggle flips. Nothing if the key was not down on it.
  void keyUp(bool activate);

  void onPointerDown(PointerRecord& pointer) override;
  void onPointerUp(PointerRecord& pointer) override;

 protected:
  /// Counts `pointer` as holding the control (if it is usable and the pointer does not hold it
  /// yet) and calls whenPressed.
  void holdBy(PointerRecord& pointer);
  /// Stops counting `pointer` (if it held the control) and calls whenReleased.
  void letGoOf(PointerRecord& pointer);
  /// Whether pointer `pointerId` holds the control.
  bool holds(int pointerId) const;
  /// How many pointers and keys hold it now, usable or not.
  std::size_t holders() const { return pressing_.size() + (keyHeld_ ? 1 : 0); }

  /// A usable control was pressed by `pointer` (after it was counted as pressing).
  virtual void whenPressed(PointerRecord& pointer) { (void)pointer; }
  /// A pointer that had pressed this control went up.
  virtual void whenReleased(PointerRecord& pointer) { (void)pointer; }
  /// The key press went down on a usable control (after it was counted as held).
  virtual void whenKeyDown() {}
  /// The key press went up; `activate` as for keyUp.
  virtual void whenKeyUp(bool activate) { (void)activate; }
  /// The control was hidden while pointers held it; they will send no release of their own.
  virtual void whenLetGo() {}
  /// The tint that shows the state on looks without a picture of their own for it.
  Color stateTint() const;
  /// The hover light, the chosen frame and the focus frame over `area` (window pixels).
  void drawMarks(DrawList& list, int order, RectF area) const;
  void onActiveChanged(bool active) override;

 private:
  friend class PointerEventSystem;  // sets the hover
  friend class FocusNavigator;      // sets the focus
  std::vector<int> pressing_;       // ids of the pointers holding it down
  bool keyHeld_ = false;
  bool hovered_ = false;
  bool focused_ = false;
};

/// The colour of the focus frame and of the chosen frame.
inline constexpr Color kFocusFrameColor{255, 214, 0, 255};
inline constexpr Color kChosenFrameColor{255, 255, 255, 200};
/// What a hovered usable control is lightened with.
inline constexpr Color kHoverLight{255, 255, 255, 48};

/// Calls every listener of a copy of `listeners`: a listener may add or drop listeners.
template <typename List, typename... Args>
void notifyListeners(const List& listeners, const Args&... args) {
  if (listeners.empty()) return;
  List copy = listeners;
  for (auto& listener : copy)
    if (listener) listener(args...);
}

}  // namespace engine
