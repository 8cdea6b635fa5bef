#pragma once
// Scene 7: the custom level slots, with the play/edit switch.

namespace engine {
class World;
}

namespace scenes {

void buildCustomLevelSelect(engine::World& world);

}  // namespace scenes
