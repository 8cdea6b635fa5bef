#pragma once
// Scene 3: the options. Sound-effects and music volume with their samples, vibration on or off,
// and the language pages.

namespace engine {
class World;
}

namespace scenes {

void buildOptionsScene(engine::World& world);

}  // namespace scenes
