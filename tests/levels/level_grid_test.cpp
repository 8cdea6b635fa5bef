/*
 * Checks the 13 by 15 level grid and what is derived from it: cell centres, the kept clear cells,
 * the wide grid looked up by position, and the text form. The text tests write grids and read them
 * back, then feed the reader hand-written texts from chosen start cells. The reader takes row and
 * column by reference and leaves them on the cell after the last value, so they are set before a
 * call and checked after it. Helper grids hold values that make a missed or misplaced cell show,
 * and a warning capture confirms that well-formed texts log nothing.
 */
#include "levels/level_grid.h"

#include <gtest/gtest.h>

#include <array>
#include <limits>
#include <random>
#include <string>
#include <vector>

#include "levels/tile_code.h"
#include "warning_capture.h"

namespace levels {
namespace {

// A grid whose every cell holds a different code, so a misplaced value shows.
LevelGrid numberedGrid() {
  LevelGrid grid;
  for (int r = 0; r < kGridRows; ++r) {
    // Runs from 100 at (0,0) to 294 at (12,14), so no cell can pass for an unwritten zero.
    for (int c = 0; c < kGridColumns; ++c) grid[r][c] = 100 + r * kGridColumns + c;
  }
  return grid;
}

LevelGrid filledGrid(std::int32_t code) {
  LevelGrid grid;
  for (auto& row : grid.cells) row.fill(code);
  return grid;
}

TEST(LevelGrid, NewGridIsEmptyEverywhere) {
  const LevelGrid grid;
  for (const auto& row : grid.cells) {
    for (std::int32_t code : row) EXPECT_EQ(code, kEmpty);
  }
  const LongLvl wide;
  for (const auto& row : wide.cells) {
    for (std::int32_t code : row) EXPECT_EQ(code, 0);
  }
}

TEST(LevelGrid, CellCentres) {
  struct Case {
    int row, column, x, y;
  };
  // x is 2 * column - 12 and y is 12 - 2 * row, so y falls as the row number grows: (11,9) gives
  // (6, -10).
  const Case cases[] = {
      {0, 0, -12, 12}, {0, 14, 16, 12}, {12, 0, -12, -12}, {12, 14, 16, -12},
      {0, 7, 2, 12},   {12, 7, 2, -12}, {6, 3, -6, 0},     {11, 9, 6, -10},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(cellCentre(c.row, c.column), (CellCentre{c.x, c.y})) << c.row << "," << c.column;
  }
}

TEST(LevelGrid, KeptClearPositionsInTheirOrder) {
  // (row, column) of each entry of clearPisition, in order.
  const int cells[15][2] = {{12, 4}, {12, 5}, {12, 6}, {12, 7}, {12, 8}, {12, 9}, {11, 4}, {11, 5},
                            {11, 6}, {11, 7}, {11, 8}, {11, 9}, {0, 0},  {0, 7},  {0, 14}};
  // Compared by index, so the order counts: entry 0 is cell (12,4) with centre (-4, -12), and the
  // three top-row cells come last.
  for (int i = 0; i < 15; ++i) {
    EXPECT_EQ(clearPisition[static_cast<std::size_t>(i)], cellCentre(cells[i][0], cells[i][1])) << "entry " << i;
  }
}

TEST(LevelGrid, KeptClearTestMatchesExactlyTheFifteenCells) {
  int count = 0;
  for (int r = 0; r < kGridRows; ++r) {
    for (int c = 0; c < kGridColumns; ++c) {
      // The rule is written out by hand, so the test by position and the test by cell are both
      // held against it and not just against each other.
      const bool block = (r == 11 || r == 12) && c >= 4 && c <= 9;
      const bool entry = r == 0 && (c == 0 || c == 7 || c == 14);
      const CellCentre p = cellCentre(r, c);
      EXPECT_EQ(isKeptClear(p.x, p.y), block || entry) << r << "," << c;
      EXPECT_EQ(isKeptClearCell(r, c), block || entry) << r << "," << c;
      count += isKeptClearCell(r, c) ? 1 : 0;
    }
  }
  EXPECT_EQ(count, 15);
  // Positions between cell centres and off the field are never kept clear.
  EXPECT_FALSE(isKeptClear(-3, -12));
  // x 2 is column 7, whose top cell is kept clear at y 12; being off by one must already miss it.
  EXPECT_FALSE(isKeptClear(2, 11));
  EXPECT_FALSE(isKeptClear(2, -14));
  EXPECT_FALSE(isKeptClear(18, 12));
}

TEST(LevelGrid, SpreadingPutsEveryCellAtItsCentre) {
  const LevelGrid grid = numberedGrid();
  LongLvl wide;
  spreadLevel(grid, wide);
  // The wide grid is indexed by y + 12, then x + 12, so its row 0 is the bottom row of the field.
  EXPECT_EQ(wide.cells[24][0], grid[0][0]);    // centre (-12, 12)
  EXPECT_EQ(wide.cells[0][28], grid[12][14]);  // centre (16, -12)
  for (int r = 0; r < kGridRows; ++r) {
    for (int c = 0; c < kGridColumns; ++c) {
      const CellCentre p = cellCentre(r, c);
      EXPECT_EQ(wide.atCentre(p.x, p.y), grid[r][c]) << r << "," << c;
    }
  }
  // Entries with an odd index are never written.
  for (int i = 0; i < LongLvl::kRows; ++i) {
    for (int j = 0; j < LongLvl::kColumns; ++j) {
      // Centres are even and stay even when 12 is added, so codes land on even index pairs. The
      // numbered grid has no zero, so a stray write would show.
      if (i % 2 == 1 || j % 2 == 1) {
        EXPECT_EQ(wide.cells[i][j], 0) << i << "," << j;
      }
    }
  }
}

TEST(LevelGrid, SpreadingOverwritesAnEarlierLevel) {
  LongLvl wide;
  spreadLevel(numberedGrid(), wide);
  // The empty grid has to write its zeros; skipping empty cells would leave the earlier codes
  // standing.
  spreadLevel(LevelGrid{}, wide);
  for (const auto& row : wide.cells) {
    for (std::int32_t code : row) EXPECT_EQ(code, 0);
  }
}

TEST(LevelGrid, LookUpOffTheWideGridGivesEmpty) {
  LongLvl wide;
  // Filled with metal, so that a position clamped or wrapped back into the grid would give metal
  // instead of empty.
  spreadLevel(filledGrid(kMetal), wide);
  EXPECT_EQ(wide.atCentre(-14, 0), kEmpty);
  EXPECT_EQ(wide.atCentre(18, 0), kEmpty);
  EXPECT_EQ(wide.atCentre(0, 14), kEmpty);
  EXPECT_EQ(wide.atCentre(0, -13), kEmpty);
  EXPECT_EQ(wide.atCentre(16, 12), kMetal);
}

TEST(LevelTextWriter, AllEmptyGrid) {
  std::string expected;
  for (int i = 0; i < kGridCells; ++i) expected += "0/";
  EXPECT_EQ(writeLevelText(LevelGrid{}), expected);
  EXPECT_EQ(expected.size(), 390u);
}

TEST(LevelTextWriter, RowOrderAndTwoDigitCodes) {
  LevelGrid grid;
  grid[0][0] = 13;
  grid[0][14] = 5;
  grid[1][0] = 9;
  grid[12][14] = 10;
  const std::string text = writeLevelText(grid);
  EXPECT_EQ(text.substr(0, 5), "13/0/");
  // "13/" takes characters 0 to 2 and thirteen zeros take 3 to 28, so 27 is the last of those
  // zeros. The 5 of (0,14) and the 9 of (1,0) follow with no extra mark between the rows.
  EXPECT_EQ(text.substr(27, 7), "0/5/9/0");  // end of row 0, start of row 1
  EXPECT_EQ(text.substr(text.size() - 3), "10/");
  // 195 items of two digits and a slash make 585 characters.
  EXPECT_EQ(writeLevelText(filledGrid(kMetalLeft)).size(), 585u);
}

// Every code, also one a builder has no tile for, comes back from its text.
TEST(LevelText, WriteThenReadGivesTheSameGrid) {
  std::mt19937 random(20240611u);
  std::uniform_int_distribution<std::int32_t> tile(kFirstTileCode, kLastTileCode);
  std::uniform_int_distribution<std::int32_t> any(std::numeric_limits<std::int32_t>::min(),
                                                  std::numeric_limits<std::int32_t>::max());
  testing::WarningCapture warnings;
  for (int round = 0; round < 200; ++round) {
    LevelGrid grid;
    for (auto& row : grid.cells) {
      // Rounds 0, 4, 8 and so on draw from the whole 32-bit range, the others from the tile codes.
      for (auto& code : row) code = round % 4 == 0 ? any(random) : tile(random);
    }
    // 77 is not a tile code, so in the tile rounds a cell the reader passed over would differ from
    // the original.
    LevelGrid back = filledGrid(77);
    int row = 0;
    int column = 0;
    const LevelTextRead read = readLevelText(writeLevelText(grid), back, row, column);
    ASSERT_EQ(back, grid) << "round " << round;
    EXPECT_EQ(read.written, kGridCells);
    EXPECT_EQ(row, 13);
    EXPECT_EQ(column, 0);
  }
  EXPECT_TRUE(warnings.lines().empty());
}

// One text, the cell where reading starts and the position it must leave behind. A text that fills
// the last cell ends at (13,0), one row below the grid.
struct ReadCase {
  const char* name;
  std::string text;
  int startRow, startColumn;
  // Expected cell values as (row, column, code); every other cell keeps 77.
  std::vector<std::array<int, 3>> cells;
  int endRow, endColumn;
};

TEST(LevelTextReader, WellFormedTexts) {
  std::string zeros;
  for (int i = 0; i < kGridCells; ++i) zeros += "0/";
  std::string sixteen;
  // Counts from 1, so the sixteenth value is 16 % 14 = 2; it lands in (1,0) and reading ends at
  // (1,1).
  for (int i = 1; i <= 16; ++i) sixteen += std::to_string(i % 14) + "/";
  std::string full;
  std::vector<std::array<int, 3>> fullCells;
  for (int i = 0; i < kGridCells; ++i) {
    // Fourteen codes over fifteen columns start each row one code later than the row above, so a
    // shift by a whole row shows.
    full += std::to_string(i % 14) + "/";
    fullCells.push_back({i / kGridColumns, i % kGridColumns, i % 14});
  }
  std::vector<std::array<int, 3>> zeroCells;
  zeroCells.reserve(kGridCells);
  for (int i = 0; i < kGridCells; ++i) zeroCells.push_back({i / kGridColumns, i % kGridColumns, 0});
  std::vector<std::array<int, 3>> sixteenCells;
  sixteenCells.reserve(16);
  for (int i = 0; i < 16; ++i) sixteenCells.push_back({i / kGridColumns, i % kGridColumns, (i + 1) % 14});

  const ReadCase cases[] = {
      {"all zero text", zeros, 0, 0, zeroCells, 13, 0},
      {"three values, no final slash", "1/2/3", 0, 0, {{0, 0, 1}, {0, 1, 2}, {0, 2, 3}}, 0, 3},
      {"spaces and an empty item", " 4 //5/", 0, 0, {{0, 0, 4}, {0, 1, 5}}, 0, 2},
      {"16th value starts row 1", sixteen, 0, 0, sixteenCells, 1, 1},
      {"195 values end on row 12, column 14", full, 0, 0, fullCells, 13, 0},
      {"from the middle of a row", "9/9/9/", 4, 13, {{4, 13, 9}, {4, 14, 9}, {5, 0, 9}}, 5, 1},
      {"last cell only", "12/", 12, 14, {{12, 14, 12}}, 13, 0},
      {"leading zeros and a plus sign", "007/+3/", 0, 0, {{0, 0, 7}, {0, 1, 3}}, 0, 2},
      {"codes without a tile are stored",
       "-4/14/2147483647/-2147483648/",
       0,
       0,
       {{0, 0, -4}, {0, 1, 14}, {0, 2, 2147483647}, {0, 3, -2147483647 - 1}},
       0,
       4},
      {"tabs and line breaks around values", "\t6\r\n/\n7\n/ \n/", 0, 0, {{0, 0, 6}, {0, 1, 7}}, 0, 2},
  };
  for (const ReadCase& c : cases) {
    SCOPED_TRACE(c.name);
    testing::WarningCapture warnings;
    LevelGrid grid = filledGrid(77);
    // Copied before the read, so a write outside the listed cells breaks the comparison.
    LevelGrid expected = grid;
    for (const auto& [r, col, code] : c.cells) expected[r][col] = code;
    int row = c.startRow;
    int column = c.startColumn;
    const LevelTextRead read = readLevelText(c.text, grid, row, column);
    EXPECT_EQ(grid, expected);
    EXPECT_EQ(row, c.endRow);
    EXPECT_EQ(column, c.endColumn);
    // An empty item takes no cell and is not counted: " 4 //5/" writes two values.
    EXPECT_EQ(read.written, static_cast<int>(c.cells.size()));
    EXPECT_TRUE(warnings.lines().empty());
  }
}

}  // namespace
}  // namespace levels
