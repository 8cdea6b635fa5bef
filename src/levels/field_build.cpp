#include "levels/field_build.h"

#include <string>

#include "engine/world/object.h"
#include "engine/world/world.h"

namespace levels {

const engine::ObjectTemplate* tileFor(const TileTemplates& tiles, std::int32_t code) {
  if (tiles.empty()) return nullptr;
  if (code < 0 || static_cast<std::size_t>(code) >= tiles.size() || !tiles[static_cast<std::size_t>(code)])
    return tiles.front().get();
  return tiles[static_cast<std::size_t>(code)].get();
}

engine::Object& buildField(engine::World& world, const LongLvl& wide, const TileTemplates& tiles,
                           const FieldLayout& layout) {
  engine::Object& holder = world.create(kBoardName);
  if (tiles.empty() || !tiles.front()) return holder;
  // One build for the whole field: the pieces' colliders are made together once it is complete.
  engine::World::Build build(world);
  walkField(layout, [&](int x, int y, bool keptClear) {
    const engine::ObjectTemplate* tile = keptClear ? tiles.front().get() : tileFor(tiles, wide.atCentre(x, y));
    world.copy(*tile, {static_cast<float>(x), static_cast<float>(y), 0}, 0, &holder);
  });
  return holder;
}

bool rebuildCell(engine::World& world, engine::Object& holder, int x, int y, const LongLvl& wide,
                 const TileTemplates& tiles, const FieldLayout& layout) {
  if (tiles.empty() || !tiles.front()) return false;
  if (x < -12 || y < -12 || x >= layout.columns || y >= layout.rows || (x + 12) % 2 != 0 || (y + 12) % 2 != 0)
    return false;
  const int rowsPerColumn = walkRows(layout);
  const auto cells = static_cast<std::size_t>(walkColumns(layout)) * static_cast<std::size_t>(rowsPerColumn);
  if (holder.children().size() != cells) return false;
  const auto index = static_cast<std::size_t>((x + 12) / 2) * static_cast<std::size_t>(rowsPerColumn) +
                     static_cast<std::size_t>((y + 12) / 2);
  engine::Object* old = holder.children()[index];
  const engine::Vec3 at{static_cast<float>(x), static_cast<float>(y), 0};
  if (old->localPosition().x != at.x || old->localPosition().y != at.y) return false;

  // Off at once, like a removed holder: its colliders leave the physics world now.
  old->setActive(false);
  old->setParent(nullptr);
  old->remove();
  const engine::ObjectTemplate* tile = layout.isClear(x, y) ? tiles.front().get() : tileFor(tiles, wide.atCentre(x, y));
  world.copy(*tile, at, 0, &holder).setSiblingIndex(index);
  return true;
}

namespace {
bool isLiveBoard(const engine::Object* o) {
  return o->name() == kBoardName && o->activeInHierarchy() && !o->removalPending();
}
}  // namespace

engine::Object* findBoard(const engine::World& world) {
  for (engine::Object* o : world.roots())
    if (isLiveBoard(o)) return o;
  // A holder is made at the root, but someone may have parented it since.
  engine::Object* found = world.find(kBoardName);
  return found && isLiveBoard(found) ? found : nullptr;
}

bool removeBoard(engine::World& world) {
  engine::Object* board = findBoard(world);
  if (!board) return false;
  // Switched off first: its colliders leave the physics world at once, so the field that
  // replaces it in this frame doesn't share a physics step with it, and it is drawn no more.
  board->setActive(false);
  board->remove();
  return true;
}

}  // namespace levels
