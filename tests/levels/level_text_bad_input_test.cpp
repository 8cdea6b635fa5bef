// The level text reader on texts that the writer never produces: it must stay inside
// the grid, skip what is not a whole number, ignore what finds no cell, and log one
// line per kind of trouble.

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "levels/level_grid.h"
#include "warning_capture.h"

namespace levels {
namespace {

constexpr std::int32_t kCanary = 0x5a5a5a5a;
constexpr std::int32_t kUntouched = 77;

// A grid with guard cells on both sides: a write past either end of the grid lands
// in a guard.
struct GuardedGrid {
  std::array<std::int32_t, 64> before;
  LevelGrid grid;
  std::array<std::int32_t, 64> after;

  GuardedGrid() {
    before.fill(kCanary);
    after.fill(kCanary);
    for (auto& row : grid.cells) row.fill(kUntouched);
  }
  bool guardsIntact() const {
    for (std::int32_t v : before)
      if (v != kCanary) return false;
    for (std::int32_t v : after)
      if (v != kCanary) return false;
    return true;
  }
};

std::string repeat(const std::string& item, int times) {
  std::string out;
  for (int i = 0; i < times; ++i) out += item;
  return out;
}

int countContaining(const std::vector<std::string>& lines, const std::string& part) {
  int n = 0;
  for (const std::string& line : lines) n += line.find(part) != std::string::npos ? 1 : 0;
  return n;
}

struct BadCase {
  const char* name;
  std::string text;
  int startRow, startColumn;
  std::vector<std::int32_t> values;  // written from the start position on, in order
  int endRow, endColumn;
  int skipped;  // items that are not whole numbers
  int ignored;  // values that found no cell
};

TEST(LevelTextReaderBadInput, TableOfTexts) {
  const std::vector<std::int32_t> ones195(195, 1);
  const BadCase cases[] = {
      {"letters only", "a/b/c/", 0, 0, {}, 0, 0, 3, 0},
      {"letters among values", "1/x/2/yy/3/", 0, 0, {1, 2, 3}, 0, 3, 2, 0},
      {"decimal fraction", "1.5/2/", 0, 0, {2}, 0, 1, 1, 0},
      {"lone minus", "-/7/", 0, 0, {7}, 0, 1, 1, 0},
      {"lone plus and double sign", "+/--3/+-3/4/", 0, 0, {4}, 0, 1, 3, 0},
      {"number past the 32-bit range", "99999999999/3/", 0, 0, {3}, 0, 1, 1, 0},
      {"just past the 32-bit range", "2147483648/-2147483649/5/", 0, 0, {5}, 0, 1, 2, 0},
      {"very long digit run", std::string(5000, '9') + "/6/", 0, 0, {6}, 0, 1, 1, 0},
      {"space inside a number", "1 2/8/", 0, 0, {8}, 0, 1, 1, 0},
      {"300 values", repeat("1/", 300), 0, 0, ones195, 13, 0, 0, 105},
      {"300 values and bad items", "q/" + repeat("1/", 300) + "z/", 0, 0, ones195, 13, 0, 2, 105},
      {"values past the end from a late start", "1/2/3/", 12, 13, {1, 2}, 13, 0, 0, 1},
      {"only slashes", "//////", 0, 0, {}, 0, 0, 0, 0},
      {"empty text", "", 0, 0, {}, 0, 0, 0, 0},
      {"no slash at all", "5", 0, 0, {5}, 0, 1, 0, 0},
      {"no slash, not a number", "five", 0, 0, {}, 0, 0, 1, 0},
      {"whitespace and line breaks only", " \t\r\n/\n\n/  ", 0, 0, {}, 0, 0, 0, 0},
      {"embedded NUL inside an item", std::string("4\0/5/", 5), 0, 0, {5}, 0, 1, 1, 0},
      {"NUL as a whole item", std::string("\0/6/", 4), 0, 0, {6}, 0, 1, 1, 0},
      {"start already past the end", "1/2/", 13, 0, {}, 13, 0, 0, 2},
      {"start row below the grid", "1/", 20, 3, {}, 20, 3, 0, 1},
      {"negative start", "1/", -1, 0, {}, -1, 0, 0, 1},
      {"start column past the row", "1/", 2, 15, {}, 2, 15, 0, 1},
  };
  for (const BadCase& c : cases) {
    SCOPED_TRACE(c.name);
    testing::WarningCapture warnings;
    GuardedGrid guarded;
    int row = c.startRow;
    int column = c.startColumn;
    const LevelTextRead read = readLevelText(c.text, guarded.grid, row, column);

    EXPECT_TRUE(guarded.guardsIntact());
    EXPECT_EQ(row, c.endRow);
    EXPECT_EQ(column, c.endColumn);
    EXPECT_EQ(read.written, static_cast<int>(c.values.size()));
    EXPECT_EQ(read.skipped, c.skipped);
    EXPECT_EQ(read.ignored, c.ignored);

    // The values sit from the start position on; every other cell is untouched.
    LevelGrid expected;
    for (auto& r : expected.cells) r.fill(kUntouched);
    int index = c.startRow * kGridColumns + c.startColumn;
    for (std::int32_t v : c.values) {
      expected[index / kGridColumns][index % kGridColumns] = v;
      ++index;
    }
    EXPECT_EQ(guarded.grid, expected);

    // One line for all skipped items and one for all ignored values, no more.
    const std::vector<std::string>& lines = warnings.lines();
    EXPECT_EQ(lines.size(), static_cast<std::size_t>((c.skipped > 0) + (c.ignored > 0)));
    EXPECT_EQ(countContaining(lines, "not whole numbers"), c.skipped > 0 ? 1 : 0);
    EXPECT_EQ(countContaining(lines, "found no cell"), c.ignored > 0 ? 1 : 0);
    if (c.skipped > 0) {
      EXPECT_EQ(countContaining(lines, std::to_string(c.skipped) + " item"), 1);
    }
    if (c.ignored > 0) {
      EXPECT_EQ(countContaining(lines, std::to_string(c.ignored) + " value"), 1);
    }
  }
}

TEST(LevelTextReaderBadInput, WarningShowsTheFirstBadItemPrintably) {
  testing::WarningCapture warnings;
  LevelGrid grid;
  int row = 0;
  int column = 0;
  readLevelText(std::string("ab\x01\0c/zz/", 9) + std::string(40, 'k') + "/", grid, row, column);
  ASSERT_EQ(warnings.lines().size(), 1u);
  const std::string& line = warnings.lines()[0];
  EXPECT_NE(line.find("3 item"), std::string::npos) << line;
  EXPECT_NE(line.find("\"ab??c\""), std::string::npos) << line;
  EXPECT_EQ(line.find('\0'), std::string::npos);
  EXPECT_EQ(line.find('\x01'), std::string::npos);
}

TEST(LevelTextReaderBadInput, LongBadItemIsShortenedInTheWarning) {
  testing::WarningCapture warnings;
  LevelGrid grid;
  int row = 0;
  int column = 0;
  readLevelText(std::string(1000, 'x') + "/", grid, row, column);
  ASSERT_EQ(warnings.lines().size(), 1u);
  EXPECT_LT(warnings.lines()[0].size(), 120u);
}

// Random texts of digits, slashes, signs, spaces, letters, NULs and long numbers,
// read from random start positions inside the grid: the reader never writes outside
// the grid, writes exactly the cells from the start to the end position, and never
// moves past row 13, column 0.
TEST(LevelTextReaderBadInput, RandomTextsStayInsideTheGrid) {
  std::mt19937 random(0x7a11u);
  const std::string pieces[] = {"0",
                                "1",
                                "7",
                                "9",
                                "13",
                                "/",
                                "/",
                                "/",
                                "//",
                                "-",
                                "+",
                                " ",
                                "\t",
                                "\n",
                                "x",
                                "Q",
                                ".",
                                ",",
                                std::string(1, '\0'),
                                "2147483647",
                                "2147483648",
                                "-2147483648",
                                "99999999999999999999",
                                "00000000000000000004"};
  constexpr int kPieces = sizeof(pieces) / sizeof(pieces[0]);
  std::uniform_int_distribution<int> pick(0, kPieces - 1);
  std::uniform_int_distribution<int> length(0, 700);
  std::uniform_int_distribution<int> startCell(0, kGridCells);  // kGridCells: already full

  testing::WarningCapture warnings;
  for (int round = 0; round < 20000; ++round) {
    std::string text;
    const int n = length(random);
    for (int i = 0; i < n; ++i) text += pieces[pick(random)];
    const int start = round % 3 == 0 ? 0 : startCell(random);
    int row = start / kGridColumns;
    int column = start % kGridColumns;

    GuardedGrid guarded;
    warnings.clear();
    const LevelTextRead read = readLevelText(text, guarded.grid, row, column);

    ASSERT_TRUE(guarded.guardsIntact()) << "round " << round;
    ASSERT_GE(row, 0);
    ASSERT_LE(row, kGridRows);
    ASSERT_GE(column, 0);
    ASSERT_LT(column, kGridColumns);
    if (row == kGridRows) {
      ASSERT_EQ(column, 0);
    }
    const int end = row * kGridColumns + column;
    ASSERT_EQ(end - start, read.written) << "round " << round;
    for (int i = 0; i < kGridCells; ++i) {
      if (i < start || i >= end) {
        ASSERT_EQ(guarded.grid[i / kGridColumns][i % kGridColumns], kUntouched) << "round " << round << " cell " << i;
      }
    }
    ASSERT_EQ(warnings.lines().size(), static_cast<std::size_t>((read.skipped > 0) + (read.ignored > 0)));
  }
}

}  // namespace
}  // namespace levels
