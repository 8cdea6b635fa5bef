#pragma once
// Scene 0: the main menu. The main page leads to the play choices, the upgrades, the shop, the
// options and out of the game; the play page to the four ways to play.

namespace engine {
class World;
}

namespace scenes {

void buildMenuScene(engine::World& world);

}  // namespace scenes
