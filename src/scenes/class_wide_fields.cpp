#include "scenes/class_wide_fields.h"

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
#include "settings/ui_music_play.h"
#include "state/battle_counters.h"
#include "state/global_state.h"
#include "state/level_set.h"
#include "state/sound_channels.h"
#include "state/wave_counters.h"
#include "text/text_library.h"

namespace scenes {

void resetClassWideFields() {
  using state::GameManager;
  GameManager::Coins = 0;
  GameManager::Kaska = 0;
  GameManager::Timer = 0;
  GameManager::Lopata = 0;
  GameManager::Bomba = 0;
  GameManager::LifePowerUp = 0;
  GameManager::SoundEffects = 0.0f;
  GameManager::Music = 0.0f;
  GameManager::PowerupChance = 0.0f;
  GameManager::VibrateOption = 0;

  using state::LevelManager;
  LevelManager::LvlCompilt = 5;
  LevelManager::TanksKillsOnWave = 0;
  LevelManager::TanksLeft = 0;
  LevelManager::TanksKills = 0;
  LevelManager::TanksSpawned = 0;
  LevelManager::spawnsCount = 0.0f;
  LevelManager::gameOverPub = false;
  LevelManager::lifes = 0;
  LevelManager::score = 0.0f;
  LevelManager::adsShowNumber = 0;

  state::WaveController::wavenum = 0;
  state::WaveController::timer = 0;
  state::WaveController::coinsearn = 0;

  using state::SoundHandler;
  for (SoundHandler::Channel* channel :
       {&SoundHandler::borderHit, &SoundHandler::enemyBang, &SoundHandler::life, &SoundHandler::pause,
        &SoundHandler::playerBang, &SoundHandler::powerup, &SoundHandler::shot, &SoundHandler::star,
        &SoundHandler::typeFourHit, &SoundHandler::wallHit, &SoundHandler::move, &SoundHandler::stop,
        &SoundHandler::Music})
    *channel = {};
  actors::BattleController::current = {};

  state::ClassicLevels::classiclevelload = 0;
  state::Levels::newlevelload = 0;

  core::PrefsCheck::Noconnection = false;
  online::UI_LeaderboardGoogleID::LeaderboardID.clear();

  text::TextLibrary::load = nullptr;
  text::TextLibrary::publicFont = engine::kNoFont;
  text::TextLibrary::lang = 0;
  text::TextLibrary::option = 0;
  text::TextLibrary::warnedCodes.clear();

  levels::ClassicLevels::classicLevel = levels::LevelGrid{};
  levels::Levels::NewLevel = levels::LevelGrid{};
  levels::CreateLevelBoard::CreateLevel = levels::LevelGrid{};
  levels::CreateLevelBoard::LvlString.reset();
  levels::CreateLevelBoard::EditSlot = 0;
  levels::LoadBoard::LevelFromCode.reset();
  levels::Ui_LoaderLevel::LevelToSave = 0;
  levels::UI_SaveLevelManager::regime.reset();
  levels::Ui_PlayEdit_Toggle::CustumChange = 0;

  settings::UI_MusicPlay::Misic = {};

  actors::UI_Input::MoveUp = 0;
  actors::UI_Input::MoveDown = 0;
  actors::UI_Input::MoveLeft = 0;
  actors::UI_Input::MoveRight = 0;
  actors::UI_Input::Fire = 0;
}

}  // namespace scenes
