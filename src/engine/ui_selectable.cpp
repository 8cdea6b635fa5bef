/*
 * Records which pointers hold a control and derives its state and tint from that; presses and
 * releases then reach the derived control through hooks.
 */
#include "engine/ui_selectable.h"

#include <algorithm>

namespace engine {

UiSelectable::State UiSelectable::state() const {
  if (!interactable) return State::Disabled;
  return pressing_.empty() ? State::Normal : State::Pressed;
}

Color UiSelectable::stateTint() const {
  switch (state()) {
    case State::Normal: return {255, 255, 255, 255};
    case State::Pressed: return {200, 200, 200, 255};
    case State::Disabled: return {160, 160, 160, 160};
  }
  return {};
}

void UiSelectable::onPointerDown(PointerRecord& pointer) {
  if (!interactable) return;
  // An id is stored once, because a release erases one entry; whenPressed still runs for a
  // repeated press.
  if (std::find(pressing_.begin(), pressing_.end(), pointer.id) == pressing_.end()) pressing_.push_back(pointer.id);
  whenPressed(pointer);
}

void UiSelectable::onPointerUp(PointerRecord& pointer) {
  auto it = std::find(pressing_.begin(), pressing_.end(), pointer.id);
  if (it == pressing_.end()) return;
  pressing_.erase(it);
  whenReleased(pointer);
}

void UiSelectable::onActiveChanged(bool active) {
  // No hook runs here, and a later release of a forgotten pointer is ignored.
  if (!active) pressing_.clear();
}

}  // namespace engine
