#pragma once
// The panel under the game-over screen (battle/game_over_bests.h): why the battle ended and, on a
// built-in level, the level's bests and the ones this battle beat. Shown and hidden with the
// game-over screen, whose child it is.

namespace engine {
class Object;
class World;
}  // namespace engine

namespace scenes {

/// Builds the panel under `screen`, just below its bottom edge; `withBests` on a built-in level.
void addGameOverBests(engine::World& world, engine::Object& screen, bool withBests);

}  // namespace scenes
