/*
 * On Escape, walks the targets in order and stops after the first click, so one press closes one
 * layer.
 */
#include "core/back_on_escape.h"

#include "engine/engine.h"

namespace core {

void BackOnEscape::onFrame() {
  if (!engine().input().pressed("escape")) return;
  for (const auto& target : targets_) {
    engine::UiButton* button = target.get();
    if (button && button->object().activeInHierarchy() && button->interactable) {
      button->click();
      return;
    }
  }
}

}  // namespace core
