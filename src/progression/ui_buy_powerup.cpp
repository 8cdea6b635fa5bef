/*
 * Refreshes the whole shop each frame: the balance comes from the global coin copy, the stock from
 * the store and the prices from the power-up table. It only displays and enables; buying is done
 * elsewhere.
 */
#include "progression/ui_buy_powerup.h"

#include <string>

#include "core/game_manager.h"
#include "core/powerup_kinds.h"
#include "engine/engine.h"
#include "engine/ui/ui_button.h"
#include "engine/ui/ui_label.h"
#include "text/text_ids.h"
#include "text/text_library.h"

namespace progression {

using core::GameManager;

namespace {

void setNumber(engine::UiLabel* label, int value) {
  if (label) label->text = std::to_string(value);
}

// The shop asks for more coins than the price: equal is not enough.
void setUsable(engine::UiButton* button, int price, int coins) {
  // At a price of 50, 50 coins leave the button unusable and 51 make it usable.
  if (button) button->interactable = price < coins;
}

}  // namespace

void Ui_BuyPowerup::onFrame() {
  Coins = GameManager::Coins;
  if (CoinsText) {
    CoinsText->text.assign(text::TextLibrary::Text(text::kTextCoins));
    CoinsText->text += ": ";
    CoinsText->text += std::to_string(GameManager::Coins);
  }

  engine::Store& store = engine().store();
  for (std::size_t i = 0; i < core::kPowerupCount; ++i) {
    const core::PowerupKind& kind = core::kPowerups[i];
    // Rows and kinds are paired by index alone, so both must keep the same order.
    const Row& row = rows[i];
    setNumber(row.onStock, store.getInt(kind.key));
    setNumber(row.price, kind.price);
    setUsable(row.buy, kind.price, Coins);
  }
}

}  // namespace progression
