#pragma once
// Scene 9: the level editor, with its tile palette, cursor pad, save and load buttons and the
// slot panel with its confirmation.

namespace engine {
class World;
}

namespace scenes {

void buildLevelEditor(engine::World& world);

}  // namespace scenes
