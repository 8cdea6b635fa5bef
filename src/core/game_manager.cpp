#include "core/game_manager.h"

#include "core/saturating.h"
#include "engine/engine.h"
#include "state/level_manager.h"

namespace core {

void GameManager::onCreate() {
  engine::Store& store = engine().store();
  // Level x 3 + 10, in int as the rule says, saturating for levels no game writes.
  const int level = store.getInt("PowerupChance");
  PowerupChance = static_cast<float>(saturatingAdd(saturatingAdd(saturatingAdd(level, level), level), 10));
  state::LevelManager::lifes = store.getInt("Lifes");
  SoundEffects = store.getFloat("SoundEffects");
  Music = store.getFloat("Music");
  VibrateOption = store.getInt("VibrateOption");
}

void GameManager::onFrame() {
  engine::Store& store = engine().store();
  Coins = store.getInt("Coins");
  Kaska = store.getInt("Kaska");
  Timer = store.getInt("Timer");
  Lopata = store.getInt("Lopata");
  Bomba = store.getInt("Bomba");
  LifePowerUp = store.getInt("LifePowerUp");
}

}  // namespace core
