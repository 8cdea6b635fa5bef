#pragma once
// Registers the game's eleven scenes with the engine.

namespace engine {
class Scenes;
}

namespace scenes {

void registerScenes(engine::Scenes& scenes);

}  // namespace scenes
