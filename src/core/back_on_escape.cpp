#include "core/back_on_escape.h"

#include "engine/engine.h"

namespace core {

void BackOnEscape::onFrame() {
  if (!engine().input().pressed("escape")) return;
  if (engine::UiButton* back = back_.get()) back->click();  // only a shown, usable button clicks
}

}  // namespace core
