#include "progression/buy_button_fuctions.h"

#include "core/game_manager.h"
#include "engine/engine.h"
#include "progression/price_lookup.h"
#include "progression/ui_tank_upgrade.h"

namespace progression {

using core::GameManager;

void BuyButtonFuctions::BuyMoveSpeedButton() { buyUpgrade("MoveSpeed", false); }
void BuyButtonFuctions::BuyLifeOnStartButton() { buyUpgrade("Lifes", false); }
void BuyButtonFuctions::BuyPowerupChanceButton() { buyUpgrade("PowerupChance", false); }
void BuyButtonFuctions::BuyStarsButton() { buyUpgrade("Stars", true); }

void BuyButtonFuctions::BuyKaskaButton() { buyPowerup("Kaska", GameManager::KaskaPrice); }
void BuyButtonFuctions::BuyTimerButton() { buyPowerup("Timer", GameManager::TimerPrice); }
void BuyButtonFuctions::BuyLopataButton() { buyPowerup("Lopata", GameManager::LopataPrice); }
void BuyButtonFuctions::BuyBombaButton() { buyPowerup("Bomba", GameManager::BombaPrice); }
void BuyButtonFuctions::BuyLifePowerUpButton() { buyPowerup("LifePowerUp", GameManager::LifePrice); }

// The screens make a button unusable when a purchase is not possible, but a button's state is
// a frame old: two presses in one frame, or a script's click, can reach a handler the screen
// would refuse. Each handler therefore re-checks the screen's own rule against the store, so
// coins never go below what a purchase leaves and a level never passes its top.
void BuyButtonFuctions::buyUpgrade(const char* key, bool stars) {
  engine::Store& store = engine().store();
  const int before = store.getInt(key);
  const int top = stars ? Ui_TankUpgrade::kTopStars : Ui_TankUpgrade::kTopLevel;
  const int price = stars ? starPriceAt(before) : upgradePriceAt(before);
  const int coins = store.getInt("Coins");
  if (before >= top || price > coins) return;
  store.setInt(key, saturatingAdd(before, 1));
  store.setInt("Coins", saturatingAdd(coins, -price));
}

void BuyButtonFuctions::buyPowerup(const char* key, int price) {
  engine::Store& store = engine().store();
  const int coins = store.getInt("Coins");
  if (price >= coins) return;  // the shop wants more coins than the price
  store.setInt(key, saturatingAdd(store.getInt(key), 1));
  store.setInt("Coins", saturatingAdd(coins, -price));
}

}  // namespace progression
