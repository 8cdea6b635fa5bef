#pragma once
// The three battle scenes: 4 on a generated field, 8 on a built-in level, 10 on a saved custom
// level. They hold the same screen and differ in the field builder only.

namespace engine {
class World;
}

namespace scenes {

void buildRandomLevel(engine::World& world);
void buildLevelBattle(engine::World& world);
void buildCustomBattle(engine::World& world);

}  // namespace scenes
