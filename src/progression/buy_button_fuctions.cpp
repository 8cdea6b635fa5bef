#include "progression/buy_button_fuctions.h"

#include "core/store_change.h"
#include "core/stored_keys.h"
#include "engine/engine.h"
#include "progression/price_lookup.h"
#include "progression/ui_tank_upgrade.h"

namespace progression {

namespace keys = core::keys;
using core::PowerupEffect;

void BuyButtonFuctions::BuyMoveSpeedButton() { buyUpgrade(keys::kMoveSpeed, false); }
void BuyButtonFuctions::BuyLifeOnStartButton() { buyUpgrade(keys::kLifes, false); }
void BuyButtonFuctions::BuyPowerupChanceButton() { buyUpgrade(keys::kPowerupChance, false); }
void BuyButtonFuctions::BuyStarsButton() { buyUpgrade(keys::kStars, true); }

void BuyButtonFuctions::BuyKaskaButton() { BuyPowerup(core::powerup(PowerupEffect::Invincibility)); }
void BuyButtonFuctions::BuyTimerButton() { BuyPowerup(core::powerup(PowerupEffect::FreezeEnemies)); }
void BuyButtonFuctions::BuyLopataButton() { BuyPowerup(core::powerup(PowerupEffect::FortifyBase)); }
void BuyButtonFuctions::BuyBombaButton() { BuyPowerup(core::powerup(PowerupEffect::DestroyEnemies)); }
void BuyButtonFuctions::BuyLifePowerUpButton() { BuyPowerup(core::powerup(PowerupEffect::ExtraLife)); }

// The screens make a button unusable when a purchase is not possible, but a button's state is
// a frame old: two presses in one frame, or a script's click, can reach a handler the screen
// would refuse. Each handler therefore re-checks the screen's own rule against the store, so
// coins never go below what a purchase leaves and a level never passes its top. The item and
// the coins are one change: both land or neither does.
void BuyButtonFuctions::buyUpgrade(std::string_view key, bool stars) {
  core::StoreChange change(engine().store());
  const int before = change.getInt(key);
  const int top = stars ? Ui_TankUpgrade::kTopStars : Ui_TankUpgrade::kTopLevel;
  const int price = stars ? starPriceAt(before) : upgradePriceAt(before);
  if (before >= top || price > change.getInt(keys::kCoins)) return;
  change.addInt(key, 1).addCoins(-price).commit();
}

void BuyButtonFuctions::BuyPowerup(const core::PowerupKind& kind) {
  core::StoreChange change(engine().store());
  if (kind.price >= change.getInt(keys::kCoins)) return;  // the shop wants more coins than the price
  change.addInt(kind.key, 1).addCoins(-kind.price).commit();
}

}  // namespace progression
