#pragma once
// The game's screens, one row each: the number the engine loads it by, the name the engine keeps
// for it, and the builder of its objects. A new screen is its own file (one file per screen, with
// its builder) plus one row in scene_registry.cpp.

#include <span>

namespace engine {
class Scenes;
class World;
}  // namespace engine

namespace scenes {

struct SceneRow {
  int number;
  const char* name;
  void (*build)(engine::World& world);
};

/// Every screen, in number order from 0 with no gaps; valid for the whole run.
std::span<const SceneRow> sceneRows();

/// Registers every row's screen with the engine under its number and name.
void registerScenes(engine::Scenes& scenes);

}  // namespace scenes
