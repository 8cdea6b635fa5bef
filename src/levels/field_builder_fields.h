#pragma once
// The fields every field builder carries, once, under the builders' own field names:
// FieldWalkFields for what a walk over the field needs, FieldBuilderFields for a builder that
// builds a level from its wide grid with one template per tile code. The random generator draws
// from a template list of its own and reads no level, so it takes the first group only.

#include <array>

#include "engine/world/world.h"
#include "levels/field_build.h"
#include "levels/level_grid.h"
#include "levels/tile_templates.h"

namespace levels {

struct FieldWalkFields {
  int columns = kFieldColumns;                 // exclusive upper bound of the cell centres' x
  int rows = kFieldRows;                       // exclusive upper bound of the cell centres' y
  engine::ObjectRef boardHolder;               // the holder "Board" of the last build
  std::array<CellCentre, 15> clearPisition{};  // the kept-clear cells, filled as the build starts

  /// The walk these fields describe.
  FieldLayout layout() const { return {columns, rows, clearPisition}; }
};

struct FieldBuilderFields : FieldWalkFields {
  TileTemplates tiles;        // by tile code, entry 0 the empty cell
  ::levels::LongLvl LongLvl;  // the level by world position; all 0 until a level is spread into it

  /// Builds `LongLvl` with `tiles` under a new holder "Board" and keeps it as `boardHolder`.
  engine::Object& buildBoard(engine::World& world) {
    engine::Object& holder = buildField(world, LongLvl, tiles, layout());
    boardHolder = &holder;
    return holder;
  }
};

}  // namespace levels
