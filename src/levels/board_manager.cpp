/*
 * On start, draws a grid of entry numbers, then walks the cells and copies each entry's template
 * under a fresh holder.
 */
#include "levels/board_manager.h"

#include "engine/engine.h"
#include "levels/tile_code.h"

namespace levels {

void BoardManager::onStart() {
  clearPisition = levels::clearPisition;
  SetupScene();
}

RandomField BoardManager::SetupScene() {
  engine::World& world = object().world();
  engine::Object& holder = world.create(kBoardName);
  boardHolder = &holder;
  // With no entries, even the fallback index 0 below would be out of range.
  if (floorTiles.empty()) return {};
  std::vector<std::int32_t> codes = floorCodes;
  codes.resize(floorTiles.size(), kEmpty);
  const RandomField field = drawRandomField(engine().random(), codes);
  engine::World::Build build(world);
  walkField(layout(), [&](int x, int y, bool keptClear) {
    // Row 0 is the top: x -12, y 12 gives row 0, column 0; y 10 gives row 1.
    const int row = (12 - y) / 2, column = (x + 12) / 2;
    const bool inGrid = row >= 0 && row < kGridRows && column >= 0 && column < kGridColumns;
    const int r = keptClear || !inGrid ? 0 : field.entry[row][column];
    const engine::TemplateRef& tile = floorTiles[static_cast<std::size_t>(r)];
    if (tile) world.copy(*tile, {static_cast<float>(x), static_cast<float>(y), 0}, 0, &holder);
  });
  return field;
}

}  // namespace levels
