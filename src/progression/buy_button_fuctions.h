#pragma once
// The buy handlers of the upgrade screen and the power-up shop. Each raises a stored level or
// stock by one and takes the price from the stored coins, both in one store change. The screens
// make a button unusable when coins are short or the top level is reached; the handlers check the
// same rule again, as a press can come in the frame before the button shows it.

#include <string_view>

#include "core/powerup_kinds.h"
#include "engine/world/component.h"

namespace progression {

class BuyButtonFuctions : public engine::Component {
 public:
  // Upgrades: the price is the price table's entry at the level before the purchase.
  void BuyMoveSpeedButton();
  void BuyLifeOnStartButton();
  void BuyPowerupChanceButton();
  void BuyStarsButton();

  // Power-ups: one more of `kind` in stock at its price. The shop's buttons call BuyPowerup with
  // their row; the five named handlers are the same for each kind.
  void BuyPowerup(const core::PowerupKind& kind);
  void BuyKaskaButton();
  void BuyTimerButton();
  void BuyLopataButton();
  void BuyBombaButton();
  void BuyLifePowerUpButton();

 private:
  void buyUpgrade(std::string_view key, bool stars);
};

}  // namespace progression
