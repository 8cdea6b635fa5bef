#pragma once
// The power-up shop: the stock and price of each kind of power-up (core/powerup_kinds.h), the
// coin label, and a buy button per kind that is usable only while the coins are more than its
// price.

#include <array>

#include "core/powerup_kinds.h"
#include "engine/world/component.h"

namespace engine {
class UiButton;
class UiLabel;
}  // namespace engine

namespace progression {

class Ui_BuyPowerup : public engine::Component {
 public:
  /// The controls of each kind, in the order of the power-up table; one not given is skipped.
  struct Row {
    engine::UiButton* buy = nullptr;
    engine::UiLabel* onStock = nullptr;
    engine::UiLabel* price = nullptr;
  };
  std::array<Row, core::kPowerupCount> rows{};

  engine::UiLabel* CoinsText = nullptr;
  /// The coins read this frame.
  int Coins = 0;

  void onFrame() override;
};

}  // namespace progression
