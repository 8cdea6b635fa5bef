#include "settings/ui_on_off_toggle.h"

#include "core/game_manager.h"
#include "core/stored_keys.h"
#include "engine/engine.h"

namespace settings {

using core::GameManager;

void Ui_OnOff_Toggle::showChoice(bool vibrate) {
  ONText->color = vibrate ? Active : NonActive;
  OFFText->color = vibrate ? NonActive : Active;
}

void Ui_OnOff_Toggle::onStart() {
  GameManager::VibrateOption = engine().store().getInt(core::keys::kVibrateOption);
  if (GameManager::VibrateOption == 1) {
    showChoice(true);
    On->setIsOnWithoutNotify(true);
    Off->setIsOnWithoutNotify(false);
  } else {
    // 0, or a value the game never stores (an old or edited store): the device does not vibrate
    // then, so OFF is the one shown on. Nothing is stored until the player chooses.
    showChoice(false);
    On->setIsOnWithoutNotify(false);
    Off->setIsOnWithoutNotify(true);
  }
}

void Ui_OnOff_Toggle::CheckUI() {
  // A click on the toggle that is already on turns it off and leaves neither chosen: the
  // setting stays what it was and its toggle is shown on again.
  if (!On->isOn() && !Off->isOn()) {
    const bool vibrate = GameManager::VibrateOption == 1;
    On->setIsOnWithoutNotify(vibrate);
    Off->setIsOnWithoutNotify(!vibrate);
    showChoice(vibrate);
    return;
  }
  if (On->isOn()) {
    showChoice(true);
    GameManager::VibrateOption = 1;
    engine().store().setInt(core::keys::kVibrateOption, 1);
  }
  if (Off->isOn()) {
    // Both on ends at off; ON is then shown off, so one toggle is on at all times.
    On->setIsOnWithoutNotify(false);
    showChoice(false);
    GameManager::VibrateOption = 0;
    engine().store().setInt(core::keys::kVibrateOption, 0);
  }
}

}  // namespace settings
