#pragma once
// The battle's sound channels as data: the rules' thirteen and three of the game's own, so a tank, a bullet or a pickup
// can start a sound with one call and without a reference to the scene. Each channel is a single voice: starting it
// again cuts off what it played. The SoundHandler component of battle/ derives from this class and fills the channels
// from its scene's players before its first frame; they keep pointing at those players until the next SoundHandler
// replaces them.
//
// The channels are one array, so the reset and the snapshots (scenes/) copy them as one field;
// the names the game plays them by are references into it. A channel is a ComponentRef, so a
// channel whose scene is gone reads as empty and the calls below do nothing with it.
// resetClassWideFields() (scenes/) empties them all.

#include <array>
#include <cstddef>

#include "engine/platform/sound_player.h"
#include "engine/world/world.h"
#include "state/global_state.h"

namespace state {

class SoundHandler {
 public:
  using Channel = engine::ComponentRef<engine::SoundPlayer>;

  static constexpr std::size_t kChannelCount = 16;
  static inline std::array<Channel, kChannelCount> channels;

  // The channels by name, each an element of `channels`.
  static inline Channel& borderHit = channels[0];
  static inline Channel& enemyBang = channels[1];
  static inline Channel& life = channels[2];
  static inline Channel& pause = channels[3];
  static inline Channel& playerBang = channels[4];
  static inline Channel& powerup = channels[5];
  static inline Channel& shot = channels[6];
  static inline Channel& star = channels[7];
  static inline Channel& typeFourHit = channels[8];
  static inline Channel& wallHit = channels[9];
  static inline Channel& move = channels[10];
  static inline Channel& stop = channels[11];
  static inline Channel& Music = channels[12];
  // The game's own: an enemy fires, a wave is cleared, the battle is lost.
  static inline Channel& enemyShot = channels[13];
  static inline Channel& waveComplete = channels[14];
  static inline Channel& gameOver = channels[15];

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
