#pragma once
// The power-up shop: the stock and price of each of the five power-ups, the coin label, and a
// buy button per power-up that is usable only while the coins are more than its price.

#include <array>

#include "engine/world/component.h"

namespace engine {
class UiButton;
class UiLabel;
}  // namespace engine

namespace progression {

class Ui_BuyPowerup : public engine::Component {
 public:
  engine::UiButton* BuyKaska = nullptr;
  engine::UiButton* BuyTimer = nullptr;
  engine::UiButton* BuyLopata = nullptr;
  engine::UiButton* BuyBomba = nullptr;
  engine::UiButton* BuyLife = nullptr;

  engine::UiLabel* KaskaOnStock = nullptr;
  engine::UiLabel* TimerOnStock = nullptr;
  engine::UiLabel* LopataOnStock = nullptr;
  engine::UiLabel* BombaOnStock = nullptr;
  engine::UiLabel* LifeOnStock = nullptr;

  engine::UiLabel* KaskaPrice = nullptr;
  engine::UiLabel* TimerPrice = nullptr;
  engine::UiLabel* LopataPrice = nullptr;
  engine::UiLabel* BombaPrice = nullptr;
  engine::UiLabel* LifeOnPrice = nullptr;

  engine::UiLabel* CoinsText = nullptr;
  /// The coins read this frame.
  int Coins = 0;

  void onFrame() override;
};

}  // namespace progression
