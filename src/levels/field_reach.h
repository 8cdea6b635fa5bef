#pragma once
// Where a tank can get on a field of tiles, given time and ordinary shots (no heavy bullet, no
// shovel, nobody else on the field). A tank's centre stands on whole units across the way it
// drives, and its body is 1.8 units wide; its shot clears the brick pieces of a strip one unit
// wide (half a tile) along its line, up to the first metal, the base or the field's edge, and
// flies over water. So a brick is opened to a tank's width only by shots from two lines half a
// tile apart: a tank boxed into one tile's width by walls or bricks never widens the hole it
// shoots, and one with room beside it (here or anywhere along the line) does.
//
// The search works on the pieces themselves (half-unit squares, as the tiles build them):
// from the places reached so far it shoots every line open, then drives to every place whose
// body is free, and repeats until nothing changes. Shooting only ever opens ways, so the
// answer does not depend on the order, and it ends after at most one pass per place.
//
// What stops a tank: metal (whole or half), water, the base's cell and the field's edge; brick
// pieces until shot. Kept-clear cells are built empty whatever code the grid holds there, and
// codes outside 0 to 13 are built as empty cells. The base's own walls, which a battle builds
// round it, are not part of the layout and are left out.

#include <array>
#include <cstddef>

#include "levels/level_grid.h"

namespace levels {

class FieldReach {
 public:
  /// How far to search: every place, or only until a place in the base block is reached
  /// (then reachesBaseBlock() answers and reachesCell() may miss places further on).
  enum class Until { Everything, BaseBlock };

  /// Every place a tank starting on the centre of the cell in `row`, `column` reaches. A start
  /// off the grid, or on a cell where a tank cannot stand, reaches nothing.
  FieldReach(const LevelGrid& codes, int row, int column, Until until = Until::Everything);

  /// True when the tank gets its centre onto the centre of the cell in `row`, `column`.
  bool reachesCell(int row, int column) const;

  /// True when it gets into the bottom-middle block round the base (rows 11 and 12, columns 4
  /// to 9), from where the base is in line.
  bool reachesBaseBlock() const;

 private:
  // Places: whole-unit centres, a tank's half width inside the field.
  static constexpr int kMinX = -12, kMaxX = 16, kMinY = -12, kMaxY = 12;
  static constexpr int kPlaceColumns = kMaxX - kMinX + 1;
  static constexpr int kPlaceRows = kMaxY - kMinY + 1;
  static constexpr std::size_t kPlaceCount = static_cast<std::size_t>(kPlaceColumns) * kPlaceRows;
  // The index of place (x, y) in the arrays of places.
  static std::size_t placeIndex(int x, int y) {
    return static_cast<std::size_t>(y - kMinY) * kPlaceColumns + static_cast<std::size_t>(x - kMinX);
  }
  bool reached(int x, int y) const;

  std::array<bool, kPlaceCount> reached_{};
};

}  // namespace levels
