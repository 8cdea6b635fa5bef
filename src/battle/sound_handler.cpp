/*
 * Copies the scene's players into the shared channels first, because the music and the engine
 * loops are then reached through those channels.
 */
#include "battle/sound_handler.h"

#include "state/global_state.h"

namespace battle {

void SoundHandler::onStart() {
  borderHit = borderHitSound;
  enemyBang = enemyBangSound;
  life = lifeSound;
  pause = pauseSound;
  playerBang = playerBangSound;
  powerup = powerupSound;
  shot = shotSound;
  star = starSound;
  typeFourHit = typeFourHitSound;
  wallHit = wallHitSound;
  move = moveSound;
  stop = stopSound;
  Music = MusicSound;
  enemyShot = enemyShotSound;
  waveComplete = waveCompleteSound;
  gameOver = gameOverSound;
  PlayMusic(Music);
  // Read once, so SoundEffects must be loaded by now; 0.5 gives the loops 0.45.
  const float loops = state::GameManager::SoundEffects * kEngineLoopFactor;
  if (engine::SoundPlayer* p = move.get()) p->setVolume(loops);
  if (engine::SoundPlayer* p = stop.get()) p->setVolume(loops);
}

}  // namespace battle
