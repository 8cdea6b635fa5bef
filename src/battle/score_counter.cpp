/*
 * Each physics step looks up the current battle controller afresh and touches the label only when
 * the score has changed.
 */
#include "battle/score_counter.h"

#include <string>

#include "actors/battle_controller.h"
#include "battle/level_manager.h"

namespace battle {

void ScoreCounter::onPhysicsStep() {
  engine::UiLabel* label = label_.get();
  if (!label) return;
  const auto* lm = dynamic_cast<const LevelManager*>(actors::BattleController::current.get());
  const int score = lm ? lm->battleScore() : 0;
  // shown_ starts at -1, so a first score of 0 is still written.
  if (score == shown_) return;
  shown_ = score;
  label->text = std::to_string(score);
}

}  // namespace battle
