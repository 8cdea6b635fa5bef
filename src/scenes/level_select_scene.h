#pragma once
// Scenes 5 and 6: the pages of the classic and of the new built-in levels, with unlocking.

namespace engine {
class World;
}

namespace scenes {

void buildClassicLevelSelectScene(engine::World& world);
void buildNewLevelSelectScene(engine::World& world);

}  // namespace scenes
