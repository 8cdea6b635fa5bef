/*
 * onStart starts the sound and onFrame then polls it each frame; silence is what ends the object.
 */
#include "battle/play_on_destroy.h"

#include "core/stored_keys.h"
#include "engine/engine.h"
#include "engine/platform/sound_player.h"

namespace battle {

void PlayOnDestroy::onStart() {
  auto* player = object().get<engine::SoundPlayer>();
  if (player) {
    player->play();
    player->setVolume(engine().store().getFloat(core::keys::kSoundEffects));
  }
  object().keepAcrossLoads();
}

void PlayOnDestroy::onFrame() {
  auto* player = object().get<engine::SoundPlayer>();
  // Without a sound player the object goes at its first frame.
  if (!player || !player->isPlaying()) object().remove();
}

}  // namespace battle
