#pragma once
// Scene 2: the power-up shop.

namespace engine {
class World;
}

namespace scenes {

void buildShopScene(engine::World& world);

}  // namespace scenes
