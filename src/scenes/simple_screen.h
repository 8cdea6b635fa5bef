#pragma once
// A screen with a title and a way back to the menu: the shape of every screen before its own
// contents are laid out.

namespace engine {
class World;
}

namespace scenes {

void buildSimpleScreen(engine::World& world, int sceneNumber);

}  // namespace scenes
