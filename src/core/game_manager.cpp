/*
 * The store is the source and the inherited static fields are copies: a value written straight
 * into Coins or a stock lasts only until the next onFrame.
 */
#include "core/game_manager.h"

#include "core/powerup_kinds.h"
#include "core/stored_keys.h"
#include "engine/engine.h"
#include "engine/saturate.h"
#include "state/battle_counters.h"

namespace core {

void GameManager::onCreate() {
  engine::Store& store = engine().store();
  // Computed in 64 bits so a huge stored level cannot overflow; level 4 gives 22.
  PowerupChance = static_cast<float>(engine::saturate(std::int64_t{store.getInt(keys::kPowerupChance)} * 3 + 10));
  state::LevelManager::lifes = store.getInt(keys::kLifes);
  SoundEffects = store.getFloat(keys::kSoundEffects);
  Music = store.getFloat(keys::kMusic);
  VibrateOption = store.getInt(keys::kVibrateOption);
}

void GameManager::onFrame() {
  engine::Store& store = engine().store();
  Coins = store.getInt(keys::kCoins);
  for (const PowerupKind& kind : kPowerups) *kind.stock = store.getInt(kind.key);
}

}  // namespace core
