#include "progression/buy_button_fuctions.h"

#include "core/game_manager.h"
#include "engine/engine.h"
#include "progression/price_lookup.h"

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

void BuyButtonFuctions::buyUpgrade(const char* key, bool stars) {
  engine::Store& store = engine().store();
  const int level = saturatingAdd(store.getInt(key), 1);
  store.setInt(key, level);
  const int price = stars ? starPriceAt(level - 1) : upgradePriceAt(level - 1);
  store.setInt("Coins", saturatingAdd(store.getInt("Coins"), -price));
}

void BuyButtonFuctions::buyPowerup(const char* key, int price) {
  engine::Store& store = engine().store();
  store.setInt(key, saturatingAdd(store.getInt(key), 1));
  store.setInt("Coins", saturatingAdd(store.getInt("Coins"), -price));
}

}  // namespace progression
