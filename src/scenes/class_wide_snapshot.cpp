/*
 * Copies the class-wide fields into a tuple of values and later assigns that tuple back to them.
 * One function returns a tuple of references to the live fields, and the type of the stored tuple
 * is derived from it, so taking, restoring and comparing all go through the same fields in the
 * same order. A snapshot holds its values through a shared pointer to const: copies of a snapshot
 * share one set of values, and a default-made snapshot holds none.
 */
#include <tuple>

#include "actors/battle_controller.h"
#include "actors/ui_input.h"
#include "core/prefs_check.h"
#include "editor/create_level_board.h"
#include "editor/ui_loader_level.h"
#include "editor/ui_play_edit_toggle.h"
#include "editor/ui_save_level_manager.h"
#include "levels/classic_levels.h"
#include "levels/levels.h"
#include "levels/load_board.h"
#include "online/ui_leaderboard_google_id.h"
#include "scenes/class_wide_fields.h"
#include "settings/ui_music_play.h"
#include "state/battle_counters.h"
#include "state/global_state.h"
#include "state/level_set.h"
#include "state/sound_channels.h"
#include "state/wave_counters.h"
#include "text/text_library.h"

namespace scenes {

namespace {

// Every class-wide field, once: the snapshot copies them out of this list and restores them
// through it, so the two can never disagree. A new field gets its line here and in the reset.
auto classWideFields() {
  using state::GameManager;
  using state::LevelManager;
  using state::SoundHandler;
  // std::tie gives a tuple of lvalue references, so the result stands for the fields themselves:
  // converting it to values copies them out, and assigning to it changes the live state.
  return std::tie(GameManager::Coins, GameManager::Kaska, GameManager::Timer, GameManager::Lopata, GameManager::Bomba,
                  GameManager::LifePowerUp, GameManager::SoundEffects, GameManager::Music, GameManager::PowerupChance,
                  GameManager::VibrateOption,

                  LevelManager::LvlCompilt, LevelManager::TanksKillsOnWave, LevelManager::TanksLeft,
                  LevelManager::TanksKills, LevelManager::TanksSpawned, LevelManager::spawnsCount,
                  LevelManager::gameOverPub, LevelManager::lifes, LevelManager::score, LevelManager::adsShowNumber,

                  state::WaveController::wavenum, state::WaveController::timer, state::WaveController::coinsearn,

                  SoundHandler::borderHit, SoundHandler::enemyBang, SoundHandler::life, SoundHandler::pause,
                  SoundHandler::playerBang, SoundHandler::powerup, SoundHandler::shot, SoundHandler::star,
                  SoundHandler::typeFourHit, SoundHandler::wallHit, SoundHandler::move, SoundHandler::stop,
                  SoundHandler::Music, actors::BattleController::current,

                  state::ClassicLevels::classiclevelload, state::Levels::newlevelload,

                  core::PrefsCheck::Noconnection, online::UI_LeaderboardGoogleID::LeaderboardID,

                  text::TextLibrary::load, text::TextLibrary::publicFont, text::TextLibrary::lang,
                  text::TextLibrary::option, text::TextLibrary::warnedCodes,

                  levels::ClassicLevels::classicLevel, levels::Levels::NewLevel, levels::CreateLevelBoard::CreateLevel,
                  levels::CreateLevelBoard::LvlString, levels::Ui_LoaderLevel::LevelToSave,
                  levels::UI_SaveLevelManager::regime, levels::Ui_PlayEdit_Toggle::CustumChange,

                  levels::CreateLevelBoard::EditSlot, levels::LoadBoard::LevelFromCode,

                  settings::UI_MusicPlay::Misic,

                  actors::UI_Input::MoveUp, actors::UI_Input::MoveDown, actors::UI_Input::MoveLeft,
                  actors::UI_Input::MoveRight, actors::UI_Input::Fire);
}

template <typename Refs>
struct ValuesOf;
// Strips the reference from each element, so std::tuple<int&, bool&> gives std::tuple<int, bool>.
// The general template has no body, so a list of any other shape fails to compile.
template <typename... T>
struct ValuesOf<std::tuple<T&...>> {
  using type = std::tuple<T...>;
};

}  // namespace

struct ClassWideSnapshot::Values {
  // Must be the value tuple: a stored tuple of references would follow the live fields and keep
  // nothing of the moment of the snapshot.
  ValuesOf<decltype(classWideFields())>::type fields;
};

ClassWideSnapshot ClassWideSnapshot::take() {
  ClassWideSnapshot s;
  s.values_ = std::make_shared<const Values>(Values{classWideFields()});
  return s;
}

void ClassWideSnapshot::restore() const {
  // The assignment goes element by element through the temporary tuple into the live fields. The
  // stored values stay as they are, so one snapshot can be restored repeatedly; one that holds
  // none changes nothing.
  if (values_) classWideFields() = values_->fields;
}

bool operator==(const ClassWideSnapshot& a, const ClassWideSnapshot& b) {
  // With at least one side null, the pointers match only if both are: two empty snapshots are
  // equal, an empty and a taken one are not. This also keeps the next line from dereferencing
  // null.
  if (!a.values_ || !b.values_) return a.values_ == b.values_;
  return a.values_->fields == b.values_->fields;
}

}  // namespace scenes
