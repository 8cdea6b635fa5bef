/*
 * Keeps a battle's score, wave and kills as the bests of the built-in level it was played on, and
 * turns them into label text. onStart picks the level and takes a snapshot of its bests. onFrame
 * then stores new results and compares them with that snapshot, which therefore has to be read
 * before the first store.
 */
#include "battle/game_over_bests.h"

#include <string>

#include "actors/battle_controller.h"
#include "battle/level_manager.h"
#include "core/stored_keys.h"
#include "engine/engine.h"
#include "levels/builtin_levels.h"
#include "state/battle_counters.h"
#include "state/level_set.h"
#include "state/wave_counters.h"
#include "text/extra_text.h"
#include "text/text_ids.h"
#include "text/text_library.h"

namespace battle {

namespace {

void setText(const engine::ComponentRef<engine::UiLabel>& label, const std::string& value) {
  if (engine::UiLabel* l = label.get(); l && l->text != value) l->text = value;
}

}  // namespace

std::string GameOverBests::reasonLine(int livesLeft) {
  return std::string(text::extraText(livesLeft < 0 ? text::kExtraTextNoLivesLeft : text::kExtraTextBaseDestroyed));
}

std::string GameOverBests::bestsLine(const core::LevelBests& b) {
  std::string s(text::extraText(text::kExtraTextBest));
  s += ": ";
  s += text::extraText(text::kExtraTextScore);
  s += ' ' + std::to_string(b.score) + "  ";
  s += text::TextLibrary::Text(text::kTextWave);
  s += ' ' + std::to_string(b.wave) + "  ";
  s += text::extraText(text::kExtraTextKills);
  s += ' ' + std::to_string(b.kills);
  return s;
}

std::string GameOverBests::beatenLine(const core::BeatenBests& beaten) {
  std::string s;
  // With only score and kills beaten, the dot stands once, between the two; with nothing beaten
  // the line stays empty and blanks the label.
  auto add = [&s](bool beat, std::size_t index) {
    if (!beat) return;
    if (!s.empty()) s += " \u00B7 ";
    s += text::extraText(index);
  };
  add(beaten.score, text::kExtraTextNewBestScore);
  add(beaten.wave, text::kExtraTextNewBestWave);
  add(beaten.kills, text::kExtraTextNewMostKills);
  return s;
}

void GameOverBests::onStart() {
  if (!keepsBests) return;
  const int number = engine().store().getInt(core::keys::kLevelToLoad);
  if (number < 1) return;
  // With both flags at 1 the classic set wins.
  if (state::ClassicLevels::classiclevelload == 1)
    level_ = Level{state::BuiltinSet::Classic, number};
  else if (state::Levels::newlevelload == 1)
    level_ = Level{state::BuiltinSet::New, number};
  // A stored number past the set's last level counts as no level, so nothing is read or kept for
  // it.
  if (level_ && number > levels::levelCount(level_->set)) level_.reset();
  if (level_) before_ = core::readBests(engine().store(), level_->set, level_->number);
}

void GameOverBests::onFrame() {
  const auto* lm = dynamic_cast<const LevelManager*>(actors::BattleController::current.get());
  const core::LevelBests battle{lm ? lm->battleScore() : 0, state::WaveController::wavenum,
                                state::LevelManager::TanksKills};
  const bool livesRanOut = state::LevelManager::lifes < 0;
  // The frozen screen changes only with the battle (an extra life and a second end) or the
  // language: its lines are made again then, so a frame under it makes nothing.
  if (shownFor_ == battle && shownLivesRanOut_ == livesRanOut && shownLanguage_ == text::TextLibrary::load) return;
  shownFor_ = battle;
  shownLivesRanOut_ = livesRanOut;
  shownLanguage_ = text::TextLibrary::load;
  setText(reason, reasonLine(state::LevelManager::lifes));
  if (!level_) return;
  // recorded_ is separate from shownFor_ so that a language change makes the lines again without
  // storing the same results twice. It is set only when recordBests returns true.
  if (recorded_ != battle && core::recordBests(engine().store(), level_->set, level_->number, battle))
    recorded_ = battle;
  setText(bests, bestsLine(core::readBests(engine().store(), level_->set, level_->number)));
  // Measured against before_, since the store may already hold this battle: with wave 3 before and
  // 5 now, the wave still counts as beaten.
  setText(newBests, beatenLine(core::beaten(before_, battle)));
}

}  // namespace battle
