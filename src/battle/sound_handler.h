#pragma once
// The battle's sound channels: takes the scene's sixteen sound players (the rules' thirteen, then
// the enemy's shot, the cleared wave and the lost battle) and publishes them in
// the class-wide channels of state::SoundHandler before its first frame, starts the battle music
// and sets the engine loops to 0.9 of the effects volume. It does nothing every frame.
//
// A player the scene left out gives an empty channel, which plays nothing.

#include "engine/platform/sound_player.h"
#include "engine/world/world.h"
#include "state/sound_channels.h"

namespace battle {

class SoundHandler : public engine::Component, public state::SoundHandler {
 public:
  static constexpr float kEngineLoopFactor = 0.9f;

  Channel borderHitSound, enemyBangSound, lifeSound, pauseSound, playerBangSound, powerupSound, shotSound, starSound,
      typeFourHitSound, wallHitSound, moveSound, stopSound, MusicSound;
  Channel enemyShotSound, waveCompleteSound, gameOverSound;

  void onStart() override;
};

}  // namespace battle
