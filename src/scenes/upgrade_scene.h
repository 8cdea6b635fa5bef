#pragma once
// Scene 1: the tank upgrade screen.

namespace engine {
class World;
}

namespace scenes {

void buildUpgradeScene(engine::World& world);

}  // namespace scenes
