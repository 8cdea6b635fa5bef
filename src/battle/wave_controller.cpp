/*
 * Waits until the kills of the wave equal its size, then counts timer up through the pause.
 * NextWave zeroes the kills, which stops the count. UiController reads the same timer for its
 * banner.
 */
#include "battle/wave_controller.h"

#include "battle/level_manager.h"
#include "core/store_change.h"
#include "engine/engine.h"
#include "engine/saturate.h"
#include "state/sound_channels.h"

namespace battle {

void WaveController::onStart() {
  lm = engine().world().findComponent<LevelManager>();
  wavenum = 1;
  coinsearn = 0;
}

void WaveController::onPhysicsStep() {
  if (state::LevelManager::LvlCompilt != state::LevelManager::TanksKillsOnWave) return;
  timer += 1;
  if (timer == 1) state::SoundHandler::PlaySound(state::SoundHandler::waveComplete);  // the wave's last tank is down
  if (timer == kPowerupStep)
    if (LevelManager* manager = lm.get()) manager->SpawnPowerup();
  if (timer == kNextWaveStep) {
    NextWave();
    // Back to 0 so that the next pause begins at 1 and plays its sound.
    timer = 0;
  }
}

void WaveController::NextWave() {
  // Pay comes before the increment: wave 3 pays 3 coins, then wavenum becomes 4.
  if (engine().scenes().current() != kSceneWithoutPay) core::addCoins(engine().store(), wavenum);
  coinsearn = engine::saturatingAdd(coinsearn, wavenum);
  wavenum += 1;
  using state::LevelManager;
  // Raised before TanksLeft copies it: 10 tanks are followed by 15.
  LevelManager::LvlCompilt += 5;
  LevelManager::TanksLeft = LevelManager::LvlCompilt;
  LevelManager::TanksKillsOnWave = 0;
  LevelManager::TanksSpawned = 0;
  LevelManager::spawnsCount += 0.5f;
}

}  // namespace battle
