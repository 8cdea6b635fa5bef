#pragma once
// The keys of the stock buttons on the battle screen: 1 to 5 press the buttons of the five stock
// power-ups in the order of the power-up table (helmet, timer, shovel, bomb, life), as a click
// would, so a key does nothing while its button is unusable (stock 0, the battle over) or hidden
// (the pause). A game controller's Y, left trigger, left stick, right trigger and right stick
// come in as these keys (engine/platform/sdl_input.h).

#include <array>
#include <string>

#include "core/powerup_kinds.h"
#include "engine/ui/ui_button.h"
#include "engine/world/component.h"
#include "engine/world/world.h"

namespace actors {

class StockKeys : public engine::Component {
 public:
  /// One button per power-up kind, in the order of the power-up table.
  explicit StockKeys(const std::array<engine::UiButton*, core::kPowerupCount>& stockButtons);

  /// The key of the kind at `index` of the table: "1" for the first.
  static std::string keyOf(std::size_t index) { return std::to_string(index + 1); }

  void onFrame() override;

 private:
  std::array<engine::ComponentRef<engine::UiButton>, core::kPowerupCount> buttons_;
};

}  // namespace actors
