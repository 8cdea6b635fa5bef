#pragma once
// The random level generator: before its first frame it fills the field with copies picked at
// random from `floorTiles`, each cell drawn on its own from the engine's shared generator; the
// kept-clear cells get entry 0. The field is not stored anywhere.

#include <array>

#include "engine/component.h"
#include "engine/world.h"
#include "levels/field_build.h"
#include "levels/level_grid.h"
#include "levels/tile_templates.h"

namespace levels {

class BoardManager : public engine::Component {
 public:
  explicit BoardManager(TileTemplates floorTileList) : floorTiles(std::move(floorTileList)) {}

  int columns = kFieldColumns;
  int rows = kFieldRows;
  /// The templates to draw from, each entry with the same chance; entry 0 is the empty cell.
  TileTemplates floorTiles;
  engine::ObjectRef boardHolder;
  std::array<CellCentre, 15> clearPisition{};

  void onStart() override;
  /// Generates one more field under a new holder "Board" (the earlier one stays). Only the
  /// start of the scene calls it.
  void SetupScene();
};

}  // namespace levels
