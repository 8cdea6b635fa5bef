#include "actors/chek_active_powerup_button.h"

#include <string>

#include "actors/battle_controller.h"

namespace actors {

ChekActivePowerupButton::ChekActivePowerupButton(const std::array<engine::UiButton*, core::kPowerupCount>& stockButtons,
                                                 const std::array<engine::UiLabel*, core::kPowerupCount>& stockLabels) {
  for (std::size_t i = 0; i < core::kPowerupCount; ++i) {
    buttons[i] = stockButtons[i];
    labels[i] = stockLabels[i];
  }
}

void ChekActivePowerupButton::onFrame() {
  const BattleController* battle = BattleController::current.get();
  const bool over = battle && battle->gameOverScreenUp();
  for (std::size_t i = 0; i < core::kPowerupCount; ++i) {
    const int stock = *core::kPowerups[i].stock;
    if (engine::UiButton* button = buttons[i].get()) {
      if (stock <= 0) button->interactable = false;
      if (over) {
        // Held back under the game-over screen; what this takes away it gives back afterwards,
        // and nothing else (another component may hold a button back for reasons of its own).
        if (button->interactable) heldBack_[i] = true;
        button->interactable = false;
      } else if (heldBack_[i]) {
        heldBack_[i] = false;
        if (stock > 0) button->interactable = true;
      }
    }
    if (engine::UiLabel* label = labels[i].get()) label->text = "X" + std::to_string(stock);
  }
}

}  // namespace actors
