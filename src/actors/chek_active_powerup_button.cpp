#include "actors/chek_active_powerup_button.h"

#include <string>

namespace actors {

ChekActivePowerupButton::ChekActivePowerupButton(const std::array<engine::UiButton*, core::kPowerupCount>& stockButtons,
                                                 const std::array<engine::UiLabel*, core::kPowerupCount>& stockLabels) {
  for (std::size_t i = 0; i < core::kPowerupCount; ++i) {
    buttons[i] = stockButtons[i];
    labels[i] = stockLabels[i];
  }
}

void ChekActivePowerupButton::onFrame() {
  for (std::size_t i = 0; i < core::kPowerupCount; ++i) {
    const int stock = *core::kPowerups[i].stock;
    if (engine::UiButton* button = buttons[i].get(); button && stock <= 0) button->interactable = false;
    if (engine::UiLabel* label = labels[i].get()) label->text = "X" + std::to_string(stock);
  }
}

}  // namespace actors
