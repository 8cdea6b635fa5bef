#pragma once
// The random level generator: before its first frame it fills the field with copies picked at
// random from `floorTiles`, each cell drawn on its own from the engine's shared generator; the
// kept-clear cells get entry 0. A field that cuts an entry point off from the base is drawn
// again (random_field.h), judged by the tile code each entry stands for. The field is not
// stored anywhere.

#include <cstdint>
#include <vector>

#include "engine/world/component.h"
#include "levels/field_builder_fields.h"
#include "levels/random_field.h"
#include "levels/tile_templates.h"

namespace levels {

class BoardManager : public engine::Component, public FieldWalkFields {
 public:
  /// `floorTileCodes[i]` is the tile code that `floorTileList[i]` builds; entries without a code
  /// count as open ground.
  explicit BoardManager(TileTemplates floorTileList, std::vector<std::int32_t> floorTileCodes = {})
      : floorTiles(std::move(floorTileList)), floorCodes(std::move(floorTileCodes)) {}

  /// The templates to draw from, each entry with the same chance; entry 0 is the empty cell.
  TileTemplates floorTiles;
  /// The tile code of each entry of `floorTiles`, for the check that the base can be reached.
  std::vector<std::int32_t> floorCodes;

  void onStart() override;
  /// Generates one more field under a new holder "Board" (the earlier one stays). Only the
  /// start of the scene calls it. Returns the grid it drew.
  RandomField SetupScene();
};

}  // namespace levels
