/*
 * Writes the battle summary into its label and, once in onStart, adds the kills to a stored total
 * and stops time and sound.
 */
#include "battle/game_over_screen.h"

#include "battle/ui_controller.h"
#include "core/stored_keys.h"
#include "engine/engine.h"
#include "engine/saturate.h"
#include "state/battle_counters.h"

namespace battle {

void GameOverScreen::onStart() {
  if (engine::UiLabel* label = ScoreText.get()) label->text = battleSummary(engine().scenes().current());
  engine::Store& store = engine().store();
  store.setInt(core::keys::kTotaltankKill,
               engine::saturatingAdd(store.getInt(core::keys::kTotaltankKill), state::LevelManager::TanksKills));
  // LevelManager::addLife sets both back to 1 through freeze(false) when the battle resumes.
  engine().time().setTimeScale(0.0f);
  engine().setListenerVolume(0.0f);
}

void GameOverScreen::onFrame() {
  if (engine::UiLabel* label = ScoreText.get()) label->text = battleSummary(engine().scenes().current());
}

}  // namespace battle
