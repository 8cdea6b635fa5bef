#include "actors/ui_input.h"

#include "actors/battle_controller.h"

namespace actors {

void UI_Input::onStart() { flags.fill(0); }

void UI_Input::onFrame() {
  const BattleController* battle = BattleController::current.get();
  const bool usable = !(battle && battle->gameOverScreenUp());
  for (const auto& ref : buttons)
    if (engine::UiButton* b = ref.get()) b->interactable = usable;
}

}  // namespace actors
