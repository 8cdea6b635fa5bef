#pragma once
// The field builder of the custom level battle: before its first frame it builds the level
// saved in the slot keys::kLevelsEditLoad names. A slot that holds nothing builds an empty field; a
// text that is short or damaged builds what it holds, the rest empty.
//
// While a level code is being played (`LevelFromCode`, set by --play-level or a link) it builds
// that level instead and reads nothing from the store; a restart builds it again. Choosing a
// slot on the custom level screen ends it.

#include <array>
#include <optional>

#include "engine/world/component.h"
#include "levels/field_builder_fields.h"
#include "levels/level_grid.h"
#include "levels/tile_templates.h"

namespace levels {

class LoadBoard : public engine::Component, public FieldBuilderFields {
 public:
  explicit LoadBoard(TileTemplates tileTemplates) { tiles = std::move(tileTemplates); }

  LevelGrid Level;  // the slot's level, read from its text
  int ArrayIndexX = 0;
  int ArrayIndexY = 0;

  /// The level of the code being played, or none: then the slot's level is built.
  static inline std::optional<LevelGrid> LevelFromCode;

  void onStart() override;
};

}  // namespace levels
