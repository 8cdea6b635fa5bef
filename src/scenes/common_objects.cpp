#include "scenes/common_objects.h"

#include "core/game_manager.h"
#include "core/prefs_check.h"
#include "core/reset_audio_and_game_speed.h"
#include "engine/world.h"

namespace scenes {

void addCommonObjects(engine::World& world, Freezing freezing) {
  world.create("Boot").add<core::PrefsCheck>();
  world.create("GameManager").add<core::GameManager>();
  if (freezing == Freezing::Reset) world.create("ResetAudioAndGameSpeed").add<core::ResetAudioAndGameSpeed>();
}

}  // namespace scenes
