#include "settings/ui_on_off_toggle.h"

#include "core/game_manager.h"
#include "engine/engine.h"

namespace settings {

using core::GameManager;

void Ui_OnOff_Toggle::showChoice(bool vibrate) {
  ONText->color = vibrate ? Active : NonActive;
  OFFText->color = vibrate ? NonActive : Active;
}

void Ui_OnOff_Toggle::onStart() {
  GameManager::VibrateOption = engine().store().getInt("VibrateOption");
  if (GameManager::VibrateOption == 1) {
    showChoice(true);
    On->setIsOnWithoutNotify(true);
    Off->setIsOnWithoutNotify(false);
  } else if (GameManager::VibrateOption == 0) {
    showChoice(false);
    On->setIsOnWithoutNotify(false);
    Off->setIsOnWithoutNotify(true);
  }
}

void Ui_OnOff_Toggle::CheckUI() {
  if (On->isOn()) {
    showChoice(true);
    GameManager::VibrateOption = 1;
    engine().store().setInt("VibrateOption", 1);
  }
  if (Off->isOn()) {
    showChoice(false);
    GameManager::VibrateOption = 0;
    engine().store().setInt("VibrateOption", 0);
  }
}

}  // namespace settings
