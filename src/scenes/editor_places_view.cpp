/*
 * Creates one sprite object for each place listed in kPlaces: the base, the player's start and
 * every enemy entry. All of them go through one helper, so they share the same tint and drawing
 * order.
 */
#include "scenes/editor_places_view.h"

#include <string>

#include "engine/platform/sprite_renderer.h"
#include "engine/world/object.h"
#include "engine/world/world.h"
#include "levels/tile_look.h"
#include "scenes/battle_places.h"

namespace scenes {

namespace {

/// The marks' pictures and how much of the field shows through them.
struct EditorPlacesLayout {
  const char* base = "base";
  const char* playerStart = "tank.player.0";
  const char* entry = "spawner";
  // Alpha 170 of 255 is about two thirds opaque, so roughly a third of the tile beneath shows
  // through.
  engine::Color tint{255, 255, 255, 170};
  int order = levels::kEditorMarkOrder - 1;  // over bushes, under the cursor
};

constexpr EditorPlacesLayout kLayout{};

void mark(engine::World& world, const std::string& name, const char* picture, levels::CellCentre at) {
  engine::Object& o = world.create(name);
  o.setPosition({static_cast<float>(at.x), static_cast<float>(at.y), 0});
  auto& sprite = o.add<engine::SpriteRenderer>(picture);
  sprite.order = kLayout.order;
  sprite.tint = kLayout.tint;
}

}  // namespace

void addEditorPlaces(engine::World& world) {
  mark(world, "BasePlace", kLayout.base, kPlaces.base);
  mark(world, "PlayerStartPlace", kLayout.playerStart, kPlaces.playerStart);
  // Incremented before each name is built, so the names count from 1 in the order of the entries:
  // EnemyEntry1, EnemyEntry2 and so on.
  int n = 0;
  for (levels::CellCentre entry : kPlaces.entries)
    mark(world, "EnemyEntry" + std::to_string(++n), kLayout.entry, entry);
}

}  // namespace scenes
