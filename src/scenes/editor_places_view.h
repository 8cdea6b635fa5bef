#pragma once
// The level editor shows where a battle will put its own things on the drawn field (the base,
// the player's tank and the three enemy entries, battle_places.h), so the player draws around
// them: each as its picture, see-through, over the tiles and under the cursor. They stay where
// they are when the field is drawn again.

namespace engine {
class World;
}  // namespace engine

namespace scenes {

void addEditorPlaces(engine::World& world);

}  // namespace scenes
