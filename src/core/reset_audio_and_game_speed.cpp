/*
 * Sets both values unconditionally, whatever they were before.
 */
#include "core/reset_audio_and_game_speed.h"

#include "engine/engine.h"

namespace core {

void ResetAudioAndGameSpeed::onStart() {
  engine().time().setTimeScale(1.0f);
  engine().setListenerVolume(1.0f);
}

}  // namespace core
