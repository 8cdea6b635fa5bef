#pragma once
// What buttons, toggles and sliders share: the usable flag and the pressed state.
//
// A control is pressed while at least one pointer that went down on it is still down (several
// fingers may hold one control). An unusable control ignores presses, clicks and drags but still
// covers what lies under it; a pointer that pressed it before it became unusable still releases
// it. Hiding a control forgets its pointers without a release, as hidden objects get no events.

#include <vector>

#include "engine/pointer_events.h"
#include "engine/ui_graphic.h"

namespace engine {

class UiSelectable : public UiGraphic, public PointerDownHandler, public PointerUpHandler {
 public:
  enum class State { Normal, Pressed, Disabled };

  /// Whether the control can be used ("interactable"); screens switch it every frame.
  bool interactable = true;

  State state() const;
  bool isPressed() const { return interactable && !pressing_.empty(); }

  void onPointerDown(PointerRecord& pointer) override;
  void onPointerUp(PointerRecord& pointer) override;

 protected:
  /// A usable control was pressed by `pointer` (after it was counted as pressing).
  virtual void whenPressed(PointerRecord& pointer) { (void)pointer; }
  /// A pointer that had pressed this control went up.
  virtual void whenReleased(PointerRecord& pointer) { (void)pointer; }
  /// The tint that shows the state on looks without a picture of their own for it.
  Color stateTint() const;
  void onActiveChanged(bool active) override;

 private:
  std::vector<int> pressing_;  // ids of the pointers holding it down
};

/// Calls every listener of a copy of `listeners`: a listener may add or drop listeners.
template <typename List, typename... Args>
void notifyListeners(const List& listeners, const Args&... args) {
  if (listeners.empty()) return;
  List copy = listeners;
  for (auto& listener : copy)
    if (listener) listener(args...);
}

}  // namespace engine
