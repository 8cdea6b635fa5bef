#include "levels/board_manager.h"

#include "engine/engine.h"

namespace levels {

void BoardManager::onStart() {
  clearPisition = levels::clearPisition;
  SetupScene();
}

void BoardManager::SetupScene() {
  engine::World& world = object().world();
  engine::Object& holder = world.create(kBoardName);
  boardHolder = &holder;
  if (floorTiles.empty()) return;
  const int last = static_cast<int>(floorTiles.size()) - 1;
  engine::Random& random = engine().random();
  engine::World::Build build(world);
  walkField({columns, rows, clearPisition}, [&](int x, int y, bool keptClear) {
    const int r = keptClear ? 0 : random.intInclusive(0, last);
    const engine::TemplateRef& tile = floorTiles[static_cast<std::size_t>(r)];
    if (tile) world.copy(*tile, {static_cast<float>(x), static_cast<float>(y), 0}, 0, &holder);
  });
}

}  // namespace levels
