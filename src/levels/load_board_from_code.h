#pragma once
// The field builder of the built-in level battle: before its first frame it builds the level
// chosen on a selection screen (the current classic or new level), or an empty field when no
// set was chosen in this run.

#include <array>

#include "engine/world/component.h"
#include "engine/world/world.h"
#include "levels/field_build.h"
#include "levels/level_grid.h"
#include "levels/tile_templates.h"

namespace levels {

class LoadBoardFromCode : public engine::Component {
 public:
  explicit LoadBoardFromCode(TileTemplates tileTemplates) : tiles(std::move(tileTemplates)) {}

  TileTemplates tiles;  // by tile code, entry 0 the empty cell
  int columns = kFieldColumns;
  int rows = kFieldRows;
  engine::ObjectRef boardHolder;
  std::array<CellCentre, 15> clearPisition{};
  ::levels::LongLvl LongLvl;

  void onStart() override;
};

}  // namespace levels
