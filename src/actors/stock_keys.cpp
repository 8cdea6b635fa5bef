/*
 * Clicks a stock button when its key is pressed, through references taken at construction; a
 * reference that comes back null is skipped.
 */
#include "actors/stock_keys.h"

#include "engine/engine.h"

namespace actors {

StockKeys::StockKeys(const std::array<engine::UiButton*, core::kPowerupCount>& stockButtons) {
  for (std::size_t i = 0; i < core::kPowerupCount; ++i) buttons_[i] = stockButtons[i];
}

void StockKeys::onFrame() {
  const engine::Input& in = engine().input();
  for (std::size_t i = 0; i < core::kPowerupCount; ++i)
    if (engine::UiButton* button = buttons_[i].get(); button && in.pressed(keyOf(i))) button->click();
}

}  // namespace actors
