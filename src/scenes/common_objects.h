#pragma once
// Objects that open every scene, in this order:
//   "Boot": the first-run defaults, so no scene ever starts on an empty store, whichever scene
//           the game opens first;
//   "GameManager": the global state copies;
//   "ResetAudioAndGameSpeed" (screens outside a battle): undoes a frozen game-over screen.

namespace engine {
class World;
}

namespace scenes {

enum class Freezing { Reset, KeepForBattle };

void addCommonObjects(engine::World& world, Freezing freezing);

}  // namespace scenes
