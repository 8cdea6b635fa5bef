#include "progression/ui_buy_powerup.h"

#include <string>

#include "core/game_manager.h"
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
  setNumber(KaskaOnStock, store.getInt("Kaska"));
  setNumber(TimerOnStock, store.getInt("Timer"));
  setNumber(LopataOnStock, store.getInt("Lopata"));
  setNumber(BombaOnStock, store.getInt("Bomba"));
  setNumber(LifeOnStock, store.getInt("LifePowerUp"));

  setNumber(KaskaPrice, GameManager::KaskaPrice);
  setNumber(TimerPrice, GameManager::TimerPrice);
  setNumber(LopataPrice, GameManager::LopataPrice);
  setNumber(BombaPrice, GameManager::BombaPrice);
  setNumber(LifeOnPrice, GameManager::LifePrice);

  setUsable(BuyKaska, GameManager::KaskaPrice, Coins);
  setUsable(BuyTimer, GameManager::TimerPrice, Coins);
  setUsable(BuyLopata, GameManager::LopataPrice, Coins);
  setUsable(BuyBomba, GameManager::BombaPrice, Coins);
  setUsable(BuyLife, GameManager::LifePrice, Coins);
}

}  // namespace progression
