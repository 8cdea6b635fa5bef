#pragma once
// Scene 3: the options. Sound-effects and music volume with their samples, vibration on or off,
// the language pages, and the name the leaderboards show.

namespace engine {
class World;
}

namespace scenes {

void buildOptionsScene(engine::World& world);

}  // namespace scenes
