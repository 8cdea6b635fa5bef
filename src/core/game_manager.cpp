#include "core/game_manager.h"

#include "engine/engine.h"
#include "engine/saturate.h"
#include "state/battle_counters.h"

namespace core {

void GameManager::onCreate() {
  engine::Store& store = engine().store();
  PowerupChance = static_cast<float>(engine::saturate(std::int64_t{store.getInt("PowerupChance")} * 3 + 10));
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
