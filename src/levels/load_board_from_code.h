#pragma once
// The field builder of the built-in level battle: before its first frame it builds the level
// chosen on a selection screen (the current classic or new level), or an empty field when no
// set was chosen in this run.

#include "engine/world/component.h"
#include "levels/field_builder_fields.h"
#include "levels/tile_templates.h"

namespace levels {

class LoadBoardFromCode : public engine::Component, public FieldBuilderFields {
 public:
  explicit LoadBoardFromCode(TileTemplates tileTemplates) { tiles = std::move(tileTemplates); }

  void onStart() override;
};

}  // namespace levels
