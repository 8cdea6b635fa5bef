#pragma once
// The field build shared by every builder: one tile copy per cell, all under a new holder
// named "Board". Cells are walked by world position, column by column from the left (x = -12
// first) and each column from the bottom up (y = -12 first); a kept-clear cell always gets
// the first template, whatever its code.

#include <cstdint>
#include <span>

#include "engine/world/object_template.h"
#include "levels/level_grid.h"
#include "levels/tile_templates.h"

namespace engine {
class Object;
class World;
}  // namespace engine

namespace levels {

inline constexpr const char* kBoardName = "Board";
/// Exclusive upper bounds of the cell centres' x and y.
inline constexpr int kFieldColumns = 18;
inline constexpr int kFieldRows = 14;

/// What a walk over the field visits: the exclusive bounds and the kept-clear cells.
struct FieldLayout {
  int columns = kFieldColumns;
  int rows = kFieldRows;
  std::span<const CellCentre> keptClear = clearPisition;

  bool isClear(int x, int y) const {
    for (const CellCentre& p : keptClear)
      if (p.x == x && p.y == y) return true;
    return false;
  }
};

/// How many cell centres a walk visits per column (along y) and how many columns (along x).
inline int walkRows(const FieldLayout& layout) { return layout.rows > -12 ? (layout.rows + 12 + 1) / 2 : 0; }
inline int walkColumns(const FieldLayout& layout) { return layout.columns > -12 ? (layout.columns + 12 + 1) / 2 : 0; }

/// Calls `visit(x, y, keptClear)` for each cell centre in build order.
template <typename Visit>
void walkField(const FieldLayout& layout, Visit&& visit) {
  for (int x = -12; x < layout.columns; x += 2)
    for (int y = -12; y < layout.rows; y += 2) visit(x, y, layout.isClear(x, y));
}

/// The template for `code`: its entry, or entry 0 for a code below 0 or past the list.
/// Null only for an empty list.
const engine::ObjectTemplate* tileFor(const TileTemplates& tiles, std::int32_t code);

/// Builds the field of `wide` under a new holder "Board" and returns the holder. With an empty
/// template list the holder stays empty.
engine::Object& buildField(engine::World& world, const LongLvl& wide, const TileTemplates& tiles,
                           const FieldLayout& layout = {});

/// Makes cell (x, y) of `holder`, a field that buildField built with the same layout, what
/// buildField would build there now: a fresh copy of the cell's template (entry 0 on a kept-clear
/// cell) takes the old copy's place among the holder's children. The old copy is switched off and
/// taken from under the holder at once, and goes at the end of the frame. False, with nothing
/// changed, when (x, y) is not a cell of the walk, the holder does not hold one copy per cell,
/// the copy at the cell's place stands elsewhere, or the template list is empty.
bool rebuildCell(engine::World& world, engine::Object& holder, int x, int y, const LongLvl& wide,
                 const TileTemplates& tiles, const FieldLayout& layout = {});

/// The holder named "Board" that is not already being removed, or null. Removal waits for the
/// end of the frame, so a search by name alone could find a holder that is on its way out.
engine::Object* findBoard(const engine::World& world);

/// Removes the live holder named "Board", if there is one; true when one was found. The holder
/// is deactivated at once (no collisions, no drawing, not found by name); its objects go at the
/// end of the frame.
bool removeBoard(engine::World& world);

}  // namespace levels
