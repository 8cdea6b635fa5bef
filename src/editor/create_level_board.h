#pragma once
// The level editor. It keeps the level being edited in a class-wide grid, shows it as a built
// field, moves a cursor over the cells (arrow keys or the screen's arrow buttons) and writes
// the tile chosen on the palette at the cursor, which then steps one cell on like a typing
// cursor. A placement leaves the field as a full rebuild would, but makes only the written cell
// anew (the first placement, over the empty holder the editor opens with, builds the whole field).
//
// The cursor's indices may stand one step outside the grid between frames; each frame first
// brings them back, applying these rules once each, in order:
//   column 15 -> column 0 of the next row;   row 13 -> row 0 of the next column;
//   column -1 -> column 14 of the row above;  row -1 -> row 12 of the column before.
// Arrow keys are read at the end of the frame, so their move shows on the next frame.
//
// Saving makes the level text and puts the slot panel into saving; the panel writes the store.

#include <optional>
#include <string>

#include "engine/world/component.h"
#include "engine/world/object_template.h"
#include "engine/world/world.h"
#include "levels/field_builder_fields.h"
#include "levels/level_grid.h"
#include "levels/tile_templates.h"

namespace levels {

class CreateLevelBoard : public engine::Component, public FieldBuilderFields {
 public:
  CreateLevelBoard(TileTemplates tileTemplates, engine::TemplateRef cursorTemplate, engine::TemplateRef noEntryTemplate)
      : cursor(std::move(cursorTemplate)), noEntryMarker(std::move(noEntryTemplate)) {
    tiles = std::move(tileTemplates);
  }

  /// The level being edited; lives for the whole run.
  static inline LevelGrid CreateLevel{};
  int ArrayIndexX = 0;  // the cursor's column, where a load writes next
  int ArrayIndexY = 0;  // the cursor's row
  int MapElement = 0;   // the code the next placement writes
  /// The text made by the last save, or the text to load; none until one is made.
  static inline std::optional<std::string> LvlString;
  /// The slot the level being edited belongs to: the one the custom level screen opened the
  /// editor for (empty or not), else the last one saved or loaded on the slot panel; 0 for none.
  /// A level code imported in the editor goes there.
  static inline int EditSlot = 0;
  engine::TemplateRef cursor;
  engine::TemplateRef noEntryMarker;
  int CursX = cellCentre(0, 0).x;  // the cursor's world position, from the indices each frame
  int CursY = cellCentre(0, 0).y;
  engine::ObjectRef instance;    // the cursor's copy
  engine::ObjectRef Noinstance;  // the no-entry marker's copy

  void onStart() override;
  void onFrame() override;

  // Cursor moves (arrow buttons).
  void Up() { --ArrayIndexY; }
  void Down() { ++ArrayIndexY; }
  void Left() { --ArrayIndexX; }
  void Right() { ++ArrayIndexX; }

  // The palette: each places its code at the cursor.
  void Clear();
  void Bush();
  void Ice();
  void Water();
  void BigBrick();
  void BigBrick01();
  void BigBrick02();
  void BigBrick03();
  void BigBrick04();
  void BigMetal();
  void BigMetal01();
  void BigMetal02();
  void BigMetal03();
  void BigMetal04();

  /// Writes `MapElement` at the cursor, steps the cursor on and brings the field up to date. Does
  /// nothing while the cursor stands outside the grid.
  void EnrerSprite();
  /// Rebuilds the field from `LongLvl` under a new holder "Board".
  void CreateboardHolder();
  /// Puts the slot panel into saving and makes `LvlString` from `CreateLevel`.
  void SaveLevel();
  /// Puts the slot panel into loading and forgets `LvlString`.
  void LoadLvlregime();
  /// Reads `LvlString` into `CreateLevel` from row 0, column 0 (over what it holds) and
  /// rebuilds the field; the cursor ends after the last value read.
  void LoadLvlFromText();

 private:
  void place(int code);
  void normaliseCursor();
};

}  // namespace levels
