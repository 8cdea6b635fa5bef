#pragma once
// Every class-wide field of the game, once. The reset and the snapshots of class_wide_fields.h
// copy the fields out of this list and back through it, and the start values are the ones the
// fields' own definitions give, so a new class-wide field needs only its line here (a field of
// a type the tests have not met yet also needs a way to change it in class_wide_fields_test).
// tests/check_class_wide_reset.cmake fails when a class-wide field under src/ outside the engine
// is not named here as `Class::field`. Names that are references into a listed array (the sound
// channels, the pad flags) are not listed themselves: the array is.

#include <tuple>

#include "actors/battle_controller.h"
#include "actors/ui_input.h"
#include "core/prefs_check.h"
#include "editor/create_level_board.h"
#include "editor/ui_loader_level.h"
#include "editor/ui_notice.h"
#include "editor/ui_play_edit_toggle.h"
#include "editor/ui_save_level_manager.h"
#include "levels/classic_levels.h"
#include "levels/levels.h"
#include "levels/load_board.h"
#include "online/ui_leaderboard_google_id.h"
#include "settings/ui_music_play.h"
#include "state/battle_counters.h"
#include "state/global_state.h"
#include "state/level_set.h"
#include "state/sound_channels.h"
#include "state/wave_counters.h"
#include "text/text_library.h"

namespace scenes {

/// References to every class-wide field, as one tuple.
inline auto classWideFields() {
  using state::GameManager;
  using state::LevelManager;
  return std::tie(GameManager::Coins, GameManager::Kaska, GameManager::Timer, GameManager::Lopata, GameManager::Bomba,
                  GameManager::LifePowerUp, GameManager::SoundEffects, GameManager::Music, GameManager::PowerupChance,
                  GameManager::VibrateOption,

                  LevelManager::LvlCompilt, LevelManager::TanksKillsOnWave, LevelManager::TanksLeft,
                  LevelManager::TanksKills, LevelManager::TanksSpawned, LevelManager::spawnsCount,
                  LevelManager::gameOverPub, LevelManager::lifes, LevelManager::score, LevelManager::adsShowNumber,

                  state::WaveController::wavenum, state::WaveController::timer, state::WaveController::coinsearn,

                  state::SoundHandler::channels, actors::BattleController::current,

                  state::ClassicLevels::classiclevelload, state::Levels::newlevelload,

                  core::PrefsCheck::Noconnection, online::UI_LeaderboardGoogleID::LeaderboardID,

                  text::TextLibrary::load, text::TextLibrary::publicFont, text::TextLibrary::lang,
                  text::TextLibrary::option, text::TextLibrary::warnedCodes,

                  levels::ClassicLevels::classicLevel, levels::Levels::NewLevel, levels::CreateLevelBoard::CreateLevel,
                  levels::CreateLevelBoard::LvlString, levels::Ui_LoaderLevel::LevelToSave,
                  levels::UI_SaveLevelManager::regime, levels::Ui_PlayEdit_Toggle::CustumChange,
                  levels::Ui_Notice::carried, levels::Ui_Notice::carriedTo,

                  levels::CreateLevelBoard::EditSlot, levels::LoadBoard::LevelFromCode,

                  settings::UI_MusicPlay::Misic,

                  actors::UI_Input::flags);
}

}  // namespace scenes
