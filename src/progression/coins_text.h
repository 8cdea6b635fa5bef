#pragma once
// A coin label with the long caption ("YOU HAVE COINS: 50"), for any screen that shows the
// balance; it follows the global coin copy every frame.

#include "engine/world/component.h"

namespace engine {
class UiLabel;
}

namespace progression {

class CoinsText : public engine::Component {
 public:
  explicit CoinsText(engine::UiLabel* label) : Coins(label) {}

  /// The label it writes.
  engine::UiLabel* Coins;

  void onFrame() override;
};

}  // namespace progression
