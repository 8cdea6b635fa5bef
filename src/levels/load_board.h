#pragma once
// The field builder of the custom level battle: before its first frame it builds the level
// saved in the slot keys::kLevelsEditLoad names. A slot that holds nothing builds an empty field; a
// text that is short or damaged builds what it holds, the rest empty.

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

  void onStart() override;
};

}  // namespace levels
