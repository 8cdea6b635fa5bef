/*
 * Turns the state of one toggle into time scale, volume and visible groups. onFrame reads the keys
 * first, then copies the toggle into PauseActive, and calls CheckUI only when that value has
 * changed.
 */
#include "battle/pause_toggle.h"

#include "actors/battle_controller.h"
#include "actors/ui_input.h"
#include "battle/level_manager.h"
#include "engine/engine.h"
#include "engine/world/object.h"

namespace battle {

namespace {

bool gameOverScreenUp() {
  auto* lm = dynamic_cast<LevelManager*>(actors::BattleController::current.get());
  return lm && lm->freezesTime();
}

}  // namespace

void PauseToggle::onStart() {
  PauseButton = object().get<engine::UiToggle>();
  // The battle's advertisement may have started before this switch, in the same frame.
  if (engine().ads().showing()) return;
  // The last battle may have ended with both at 0, so a new one sets them to 1.
  engine().time().setTimeScale(1.0f);
  engine().setListenerVolume(1.0f);
}

void PauseToggle::onFrame() {
  engine::UiToggle* toggle = PauseButton.get();
  const engine::Input& input = engine().input();
  const bool frozenByBattle = gameOverScreenUp();
  if (toggle && !frozenByBattle) {
    PauseMenu* pauseMenu = menu.get();
    const bool pauseKey = input.pressed("escape") || input.pressed("p");
    // With the switch on, Back() gets the key first: true means it closed a panel and the game
    // stays paused.
    if (pauseKey && !(toggle->isOn() && pauseMenu && pauseMenu->Back())) toggle->setIsOn(!toggle->isOn());
    // Tested after the key, so losing the focus wins when both fall in one frame.
    if (input.focusLost()) toggle->setIsOn(true);
  }
  PauseActive = toggle && toggle->isOn();
  if (!frozenByBattle && !engine().ads().showing()) {
    engine().time().setTimeScale(PauseActive ? 0.0f : 1.0f);
    engine().setListenerVolume(PauseActive ? 0.0f : 1.0f);
  }
  // ChangeCheck is true after CheckUI has run for "off". It starts false, so a first frame with
  // the switch off runs CheckUI once.
  if (PauseActive && ChangeCheck) {
    CheckUI();
    ChangeCheck = false;
  } else if (!PauseActive && !ChangeCheck) {
    CheckUI();
    ChangeCheck = true;
  }
}

void PauseToggle::CheckUI() {
  for (engine::ObjectRef* group : {&UI_Control, &UI_Game})
    if (engine::Object* o = group->get()) o->setActive(!PauseActive);
  if (PauseActive) actors::UI_Input::flags.fill(0);
  if (PauseMenu* pauseMenu = menu.get()) pauseMenu->Show(PauseActive);
}

}  // namespace battle
