#pragma once
// Keeps the stock buttons of the battle screen and their labels up to date, every frame: a
// button whose stock in the global state has been 0 (or less) becomes unusable, and nothing here
// makes it usable again; while the game-over screen is up, until an extra life resumes the
// battle, all five are unusable as well, so a bomb cannot kill frozen tanks there, and after it
// the others are usable again. Each label reads "X" and the stock ("X5", "X0"). A button or
// label not given (or gone) is skipped.

#include <array>

#include "core/powerup_kinds.h"
#include "engine/ui/ui_button.h"
#include "engine/ui/ui_label.h"
#include "engine/world/world.h"

namespace actors {

class ChekActivePowerupButton : public engine::Component {
 public:
  using Button = engine::ComponentRef<engine::UiButton>;
  using Label = engine::ComponentRef<engine::UiLabel>;

  /// One button and one label per power-up kind, in the order of the power-up table.
  std::array<Button, core::kPowerupCount> buttons;
  std::array<Label, core::kPowerupCount> labels;

  ChekActivePowerupButton() = default;
  ChekActivePowerupButton(const std::array<engine::UiButton*, core::kPowerupCount>& stockButtons,
                          const std::array<engine::UiLabel*, core::kPowerupCount>& stockLabels);

  void onFrame() override;

 private:
  std::array<bool, core::kPowerupCount> heldBack_{};  // made unusable here under the game-over screen
};

}  // namespace actors
