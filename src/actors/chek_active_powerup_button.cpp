#include "actors/chek_active_powerup_button.h"

#include <string>

#include "state/global_state.h"

namespace actors {

ChekActivePowerupButton::ChekActivePowerupButton(std::array<engine::UiButton*, 5> buttons,
                                                 std::array<engine::UiLabel*, 5> labels)
    : Kaska(buttons[0]),
      Timer(buttons[1]),
      Lopata(buttons[2]),
      Bomba(buttons[3]),
      LifePowerUp(buttons[4]),
      KaskaText(labels[0]),
      TimerText(labels[1]),
      LopataText(labels[2]),
      BombaText(labels[3]),
      LifePowerUpText(labels[4]) {}

void ChekActivePowerupButton::onFrame() {
  using state::GameManager;
  const struct {
    int stock;
    Button& button;
    Label& label;
  } kinds[] = {
      {GameManager::Kaska, Kaska, KaskaText},
      {GameManager::Timer, Timer, TimerText},
      {GameManager::Lopata, Lopata, LopataText},
      {GameManager::Bomba, Bomba, BombaText},
      {GameManager::LifePowerUp, LifePowerUp, LifePowerUpText},
  };
  for (const auto& kind : kinds) {
    if (engine::UiButton* button = kind.button.get(); button && kind.stock <= 0) button->interactable = false;
    if (engine::UiLabel* label = kind.label.get()) label->text = "X" + std::to_string(kind.stock);
  }
}

}  // namespace actors
