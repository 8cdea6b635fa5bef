#pragma once
// The level grid (13 rows x 15 columns of tile codes), where its cells lie in the
// world, the wide grid `LongLvl` that builders look cells up in by world position,
// the fifteen cells that are always built empty, and the level text: the 195 codes
// in row order, each followed by "/".
//
// How the text reader treats input that the writer never produces:
// - Items are split at "/". An item that is empty or only whitespace (space, tab,
//   CR, LF, VT, FF) is skipped without moving the position and without a warning.
// - A value is an optional "+" or "-" followed by decimal digits, with whitespace
//   around it allowed; leading zeros are fine. Anything else ("1.5", "-", "4 4",
//   "x", an item holding a NUL byte) is skipped without moving the position. So is a
//   number outside the signed 32-bit range ("99999999999"): it is not a code this
//   game could have written, and clamping it would invent one.
// - A whole number outside 0..13 is stored as read; builders place an empty cell for
//   codes that have no tile. The writer writes such codes back the same way, so a
//   grid survives a write and a read unchanged whatever it holds.
// - Values that find no cell (after row 12, column 14 is filled, or when the start
//   position is not inside the grid) are ignored and leave the position where it is:
//   a read never moves the position beyond row 13, column 0.
// - Each read logs at most two warning lines: one for all the skipped items and one
//   for all the ignored values. A clean text logs nothing.
// - Any text, of any length or content, is read in one pass in linear time; nothing
//   outside the grid is ever written.

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace levels {

inline constexpr int kGridRows = 13;
inline constexpr int kGridColumns = 15;
inline constexpr int kGridCells = kGridRows * kGridColumns;  // 195

/// One level: tile codes indexed [row][column], row 0 at the top, column 0 at the
/// left. A new grid holds 0 (empty) everywhere.
struct LevelGrid {
  using Row = std::array<std::int32_t, kGridColumns>;
  std::array<Row, kGridRows> cells{};

  constexpr Row& operator[](int row) { return cells[static_cast<std::size_t>(row)]; }
  constexpr const Row& operator[](int row) const { return cells[static_cast<std::size_t>(row)]; }
  friend constexpr bool operator==(const LevelGrid&, const LevelGrid&) = default;
};

/// World position of a cell centre; whole numbers, so positions compare exactly.
struct CellCentre {
  int x = 0;
  int y = 0;
  friend constexpr bool operator==(const CellCentre&, const CellCentre&) = default;
};

/// Centre of the cell in `row`, `column`: x = -12 + 2 column, y = 12 - 2 row.
constexpr CellCentre cellCentre(int row, int column) { return {-12 + 2 * column, 12 - 2 * row}; }

/// Side of one cell in world units.
inline constexpr int kCellSide = 2;

/// A rectangle of the world, y up.
struct WorldRect {
  float left = 0, right = 0, bottom = 0, top = 0;
  constexpr float width() const { return right - left; }
  constexpr float height() const { return top - bottom; }
  constexpr float centreX() const { return (left + right) / 2; }
  constexpr float centreY() const { return (bottom + top) / 2; }
};

/// The whole field: every cell of the grid to its outer edges, (-13, -13) to (17, 13).
constexpr WorldRect fieldRect() {
  const CellCentre topLeft = cellCentre(0, 0);
  const CellCentre bottomRight = cellCentre(kGridRows - 1, kGridColumns - 1);
  constexpr float half = kCellSide / 2.0f;
  return {static_cast<float>(topLeft.x) - half, static_cast<float>(bottomRight.x) + half,
          static_cast<float>(bottomRight.y) - half, static_cast<float>(topLeft.y) + half};
}

/// The wide grid, indexed [y + 12][x + 12] by the world position of a cell centre.
/// Only entries with two even indices are used; the rest stay 0.
struct LongLvl {
  static constexpr int kRows = 26;
  static constexpr int kColumns = 30;
  std::array<std::array<std::int32_t, kColumns>, kRows> cells{};

  /// Code of the cell whose centre is (x, y); 0 for a position off the wide grid.
  std::int32_t atCentre(int x, int y) const;
};

/// Writes every cell of `grid` into `wide`: wide[24 - 2 row][2 column] = grid[row][column].
void spreadLevel(const LevelGrid& grid, LongLvl& wide);

/// The fifteen positions that every builder builds empty, in this fixed order: the
/// bottom-middle block (rows 12 and 11, columns 4 to 9) where the player starts and
/// the base stands, then the three enemy entry cells of the top row (left corner,
/// middle, right corner).
inline constexpr std::array<CellCentre, 15> clearPisition{{
    {-4, -12},
    {-2, -12},
    {0, -12},
    {2, -12},
    {4, -12},
    {6, -12},
    {-4, -10},
    {-2, -10},
    {0, -10},
    {2, -10},
    {4, -10},
    {6, -10},
    {-12, 12},
    {2, 12},
    {16, 12},
}};

/// True when (x, y) is one of the fifteen kept-clear positions.
constexpr bool isKeptClear(int x, int y) {
  for (const CellCentre& p : clearPisition) {
    if (p.x == x && p.y == y) return true;
  }
  return false;
}

/// True when the cell in `row`, `column` is kept clear.
constexpr bool isKeptClearCell(int row, int column) {
  const CellCentre c = cellCentre(row, column);
  return isKeptClear(c.x, c.y);
}

/// The level text of `grid`: every code in decimal followed by "/", row 0 first,
/// each row from column 0 to 14.
std::string writeLevelText(const LevelGrid& grid);

/// What one read did, for callers that want to know more than the end position.
struct LevelTextRead {
  int written = 0;  // values stored in the grid
  int skipped = 0;  // items that are not whole numbers
  int ignored = 0;  // whole numbers that found no cell
};

/// Reads the values of `text` into `grid` from (`row`, `column`) on, moving the
/// position one column per value and to column 0 of the next row after column 14,
/// and leaves the position after the last value written. Cells the text does not
/// reach keep what they held. See the top of this file for bad input.
LevelTextRead readLevelText(std::string_view text, LevelGrid& grid, int& row, int& column);

}  // namespace levels
