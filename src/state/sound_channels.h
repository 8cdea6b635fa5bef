#pragma once
// The battle's thirteen sound channels as data, so a tank, a bullet or a pickup can start a
// sound with one call and without a reference to the scene. Each channel is a single voice:
// starting it again cuts off what it played. The SoundHandler component of battle/ derives from
// this class and fills the channels from its scene's players before its first frame; they keep
// pointing at those players until the next SoundHandler replaces them.
//
// A channel is a ComponentRef, so a channel whose scene is gone reads as empty and the calls
// below do nothing with it. resetClassWideFields() (scenes/) empties them all.

#include "engine/platform/sound_player.h"
#include "engine/world/world.h"
#include "state/global_state.h"

namespace state {

class SoundHandler {
 public:
  using Channel = engine::ComponentRef<engine::SoundPlayer>;

  static inline Channel borderHit;
  static inline Channel enemyBang;
  static inline Channel life;
  static inline Channel pause;
  static inline Channel playerBang;
  static inline Channel powerup;
  static inline Channel shot;
  static inline Channel star;
  static inline Channel typeFourHit;
  static inline Channel wallHit;
  static inline Channel move;
  static inline Channel stop;
  static inline Channel Music;

  /// Restarts `snd` at the effects volume.
  static void PlaySound(const Channel& snd) {
    engine::SoundPlayer* player = snd.get();
    if (!player) return;
    player->stop();
    player->setVolume(GameManager::SoundEffects);
    player->play();
  }
  /// Restarts `snd` at the music volume, 0.6 of the music factor.
  static void PlayMusic(const Channel& snd) {
    engine::SoundPlayer* player = snd.get();
    if (!player) return;
    player->stop();
    player->setVolume(GameManager::Music * 0.6f);
    player->play();
  }
};

}  // namespace state
