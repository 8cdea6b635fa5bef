// The shipped level data: the form each level is kept in, the rules every level must
// keep, and the two layouts the game fixes.

#include "levels/builtin_levels.h"

#include <gtest/gtest.h>

#include <array>
#include <deque>
#include <set>
#include <string>
#include <vector>

#include "levels/field_reach.h"
#include "levels/tile_code.h"
#include "warning_capture.h"

namespace levels {
namespace {

struct LevelId {
  LevelSet set;
  int number;
};

std::string name(const LevelId& id) {
  return std::string(id.set == LevelSet::Classic ? "classic " : "new ") + std::to_string(id.number);
}

std::vector<LevelId> allLevels() {
  std::vector<LevelId> ids;
  for (LevelSet set : {LevelSet::Classic, LevelSet::New}) {
    for (int n = 1; n <= levelCount(set); ++n) ids.push_back({set, n});
  }
  return ids;
}

TEST(BuiltinLevels, SetSizes) {
  EXPECT_EQ(levelCount(LevelSet::Classic), 45);
  EXPECT_EQ(levelCount(LevelSet::New), 15);
}

TEST(BuiltinLevels, EachLevelIsKeptInItsForm) {
  for (int n = 1; n <= kClassicLevelCount; ++n) {
    const bool grid = (n >= 1 && n <= 11) || (n >= 13 && n <= 15);
    EXPECT_EQ(classicGrid(n) != nullptr, grid) << "classic " << n;
    EXPECT_EQ(!classicText(n).empty(), !grid) << "classic " << n;
  }
  for (int n = 1; n <= kNewLevelCount; ++n) {
    const bool grid = n <= 8;
    EXPECT_EQ(newGrid(n) != nullptr, grid) << "new " << n;
    EXPECT_EQ(!newText(n).empty(), !grid) << "new " << n;
  }
}

TEST(BuiltinLevels, NumbersOutsideASetGiveNothing) {
  for (int n : {-1, 0, 46, 1000}) {
    EXPECT_EQ(classicGrid(n), nullptr) << n;
    EXPECT_TRUE(classicText(n).empty()) << n;
    EXPECT_FALSE(resolvedLevel(LevelSet::Classic, n).has_value()) << n;
  }
  for (int n : {-1, 0, 16, 46}) {
    EXPECT_EQ(newGrid(n), nullptr) << n;
    EXPECT_TRUE(newText(n).empty()) << n;
    EXPECT_FALSE(resolvedLevel(LevelSet::New, n).has_value()) << n;
  }
}

// A built-in text is exactly what the writer makes of its grid: 195 codes without
// sign or leading zero, each followed by "/", and it reads without a warning.
TEST(BuiltinLevels, TextsAreCleanLevelTexts) {
  for (const LevelId& id : allLevels()) {
    const BuiltinLevel level = builtinLevel(id.set, id.number);
    if (level.text.empty()) continue;
    SCOPED_TRACE(name(id));
    EXPECT_EQ(level.text.back(), '/');
    testing::WarningCapture warnings;
    LevelGrid grid;
    int row = 0;
    int column = 0;
    const LevelTextRead read = readLevelText(level.text, grid, row, column);
    EXPECT_EQ(read.written, kGridCells);
    EXPECT_EQ(read.skipped, 0);
    EXPECT_EQ(read.ignored, 0);
    EXPECT_EQ(row, 13);
    EXPECT_EQ(column, 0);
    EXPECT_TRUE(warnings.lines().empty());
    EXPECT_EQ(writeLevelText(grid), level.text);
  }
}

TEST(BuiltinLevels, ResolvedLevelIsTheStoredForm) {
  for (const LevelId& id : allLevels()) {
    SCOPED_TRACE(name(id));
    const BuiltinLevel level = builtinLevel(id.set, id.number);
    const std::optional<LevelGrid> grid = resolvedLevel(id.set, id.number);
    ASSERT_TRUE(grid.has_value());
    if (level.grid != nullptr) {
      EXPECT_EQ(*grid, *level.grid);
    } else {
      EXPECT_EQ(writeLevelText(*grid), level.text);
    }
  }
}

TEST(BuiltinLevels, EveryCodeIsATileCode) {
  for (const LevelId& id : allLevels()) {
    const LevelGrid grid = *resolvedLevel(id.set, id.number);
    for (int r = 0; r < kGridRows; ++r) {
      for (int c = 0; c < kGridColumns; ++c) {
        EXPECT_TRUE(isTileCode(grid[r][c])) << name(id) << " cell " << r << "," << c << " holds " << grid[r][c];
      }
    }
  }
}

TEST(BuiltinLevels, AllSixtyLayoutsDiffer) {
  const std::vector<LevelId> ids = allLevels();
  for (std::size_t i = 0; i < ids.size(); ++i) {
    for (std::size_t j = i + 1; j < ids.size(); ++j) {
      EXPECT_NE(*resolvedLevel(ids[i].set, ids[i].number), *resolvedLevel(ids[j].set, ids[j].number))
          << name(ids[i]) << " and " << name(ids[j]);
    }
  }
}

TEST(BuiltinLevels, TheSetsTogetherUseEveryTileKind) {
  std::set<std::int32_t> used;
  for (const LevelId& id : allLevels()) {
    const LevelGrid grid = *resolvedLevel(id.set, id.number);
    for (const auto& row : grid.cells) used.insert(row.begin(), row.end());
  }
  for (std::int32_t code = kFirstTileCode; code <= kLastTileCode; ++code) {
    EXPECT_TRUE(used.count(code)) << "no level uses code " << code;
  }
}

// Reachability on the field, cell by cell, in four directions. A tank gets through
// empty cells, bushes, ice and brick (whole or half: brick can be shot away); water,
// metal and half metal stop it. Kept-clear cells count as empty whatever the grid
// holds there, since they are always built empty.
bool passable(const LevelGrid& grid, int r, int c) {
  if (isKeptClearCell(r, c)) return true;
  switch (grid[r][c]) {
    case kEmpty:
    case kBush:
    case kIce:
    case kBrick:
    case kBrickTop:
    case kBrickRight:
    case kBrickBottom:
    case kBrickLeft: return true;
    default: return false;
  }
}

using Reached = std::array<std::array<bool, kGridColumns>, kGridRows>;

Reached reachableFrom(const LevelGrid& grid, int startRow, int startColumn) {
  Reached seen{};
  std::deque<std::pair<int, int>> queue{{startRow, startColumn}};
  seen[startRow][startColumn] = true;
  while (!queue.empty()) {
    const auto [r, c] = queue.front();
    queue.pop_front();
    const int steps[4][2] = {{1, 0}, {-1, 0}, {0, 1}, {0, -1}};
    for (const auto& s : steps) {
      const int nr = r + s[0];
      const int nc = c + s[1];
      if (nr < 0 || nr >= kGridRows || nc < 0 || nc >= kGridColumns) continue;
      if (seen[nr][nc] || !passable(grid, nr, nc)) continue;
      seen[nr][nc] = true;
      queue.emplace_back(nr, nc);
    }
  }
  return seen;
}

// The three enemy entry cells of the top row.
constexpr int kEntries[3][2] = {{0, 0}, {0, 7}, {0, 14}};
// The base stands in row 12, column 7. The cells beside it are the rest of the block
// rows 11-12 x columns 6-8; an enemy that reaches one of them can shoot the base.
constexpr int kBesideBase[5][2] = {{11, 6}, {11, 7}, {11, 8}, {12, 6}, {12, 8}};
// The player starts on the first kept-clear cell, row 12, column 4, left of the base.
constexpr int kPlayerStart[2] = {12, 4};

TEST(BuiltinLevels, EveryEntryCanReachTheBase) {
  for (const LevelId& id : allLevels()) {
    const LevelGrid grid = *resolvedLevel(id.set, id.number);
    for (const auto& entry : kEntries) {
      const Reached reached = reachableFrom(grid, entry[0], entry[1]);
      bool beside = false;
      for (const auto& cell : kBesideBase) beside = beside || reached[cell[0]][cell[1]];
      EXPECT_TRUE(beside) << name(id) << ": entry at column " << entry[1] << " is cut off from the base";
    }
  }
}

TEST(BuiltinLevels, PlayerStartIsNotWalledIn) {
  for (const LevelId& id : allLevels()) {
    const LevelGrid grid = *resolvedLevel(id.set, id.number);
    const Reached reached = reachableFrom(grid, kPlayerStart[0], kPlayerStart[1]);
    for (const auto& entry : kEntries) {
      EXPECT_TRUE(reached[entry[0]][entry[1]]) << name(id) << ": start cannot reach the entry at column " << entry[1];
    }
  }
}

// The same question as the generated fields put it (FieldReach), which also knows that a shot
// opens a brick only half a tile wide: a tank from every entry gets to the base, and the
// player's tank from its start gets to every entry.
TEST(BuiltinLevels, TanksGetFromEveryEntryToTheBaseAndFromTheStartToEveryEntry) {
  for (const LevelId& id : allLevels()) {
    const LevelGrid grid = *resolvedLevel(id.set, id.number);
    const FieldReach fromStart(grid, kPlayerStart[0], kPlayerStart[1]);
    for (const auto& entry : kEntries) {
      EXPECT_TRUE(FieldReach(grid, entry[0], entry[1]).reachesBaseBlock())
          << name(id) << ": entry at column " << entry[1];
      EXPECT_TRUE(fromStart.reachesCell(entry[0], entry[1]))
          << name(id) << ": start to the entry at column " << entry[1];
    }
  }
}

// The reachability rule itself, on small made-up fields, so that the two tests above
// cannot pass by accident.
TEST(BuiltinLevels, ReachabilityRuleSeesWallsOfWaterAndMetal) {
  struct Case {
    const char* name;
    std::int32_t wall;
    bool reaches;
  };
  const Case cases[] = {
      {"water", kWater, false}, {"metal", kMetal, false},        {"half metal", kMetalBottom, false},
      {"brick", kBrick, true},  {"half brick", kBrickTop, true}, {"bush", kBush, true},
      {"ice", kIce, true},
  };
  for (const Case& c : cases) {
    LevelGrid grid;
    grid[5].fill(c.wall);  // a full row across the field
    const Reached reached = reachableFrom(grid, 0, 7);
    EXPECT_EQ(reached[11][7], c.reaches) << c.name;
  }
  // Kept-clear cells are open whatever they hold: a metal code on the middle entry
  // does not shut it in.
  LevelGrid grid;
  grid[0][7] = kMetal;
  grid[0][6] = kMetal;
  grid[0][8] = kMetal;
  grid[1][7] = kMetal;
  EXPECT_FALSE(reachableFrom(grid, 0, 7)[11][7]);
  grid[1][7] = kEmpty;
  EXPECT_TRUE(reachableFrom(grid, 0, 7)[11][7]);
}

TEST(ClassicLevels, LevelOneIsTheColumnsLayout) {
  const std::int32_t expected[13][15] = {
      {4, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0},   {0, 4, 0, 4, 8, 6, 4, 0, 4, 8, 6, 4, 0, 4, 0},
      {0, 4, 0, 4, 8, 6, 4, 0, 4, 8, 6, 4, 0, 4, 0},   {0, 4, 0, 4, 8, 6, 4, 9, 4, 8, 6, 4, 0, 4, 0},
      {0, 4, 0, 4, 8, 0, 5, 0, 5, 0, 6, 4, 0, 4, 0},   {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0},
      {12, 0, 4, 4, 8, 0, 0, 0, 0, 0, 6, 4, 4, 0, 12}, {0, 0, 0, 0, 0, 0, 7, 0, 7, 0, 0, 0, 0, 0, 0},
      {0, 4, 0, 4, 8, 6, 4, 4, 4, 8, 6, 4, 0, 4, 0},   {0, 4, 0, 4, 8, 6, 4, 0, 4, 8, 6, 4, 0, 4, 0},
      {0, 4, 0, 4, 8, 6, 4, 0, 4, 8, 6, 4, 0, 4, 0},   {0, 4, 0, 4, 8, 0, 0, 0, 0, 0, 6, 4, 0, 4, 0},
      {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0},
  };
  const LevelGrid* grid = classicGrid(1);
  ASSERT_NE(grid, nullptr);
  for (int r = 0; r < kGridRows; ++r) {
    for (int c = 0; c < kGridColumns; ++c) EXPECT_EQ((*grid)[r][c], expected[r][c]) << r << "," << c;
  }
  // Two of its codes sit on kept-clear cells: they stay in the grid, unbuilt.
  EXPECT_TRUE(isKeptClearCell(0, 0));
  EXPECT_TRUE(isKeptClearCell(11, 4));
}

TEST(ClassicLevels, LevelTwelveBeginsWithItsFixedRows) {
  const std::string_view text = classicText(12);
  const std::string_view start = "1/0/0/0/0/0/0/0/4/4/4/0/0/0/0/1/4/4/4/4/7/";
  ASSERT_GE(text.size(), start.size());
  EXPECT_EQ(text.substr(0, start.size()), start);

  const LevelGrid grid = *resolvedLevel(LevelSet::Classic, 12);
  const std::array<std::int32_t, 15> row0 = {1, 0, 0, 0, 0, 0, 0, 0, 4, 4, 4, 0, 0, 0, 0};
  EXPECT_EQ(grid[0], row0);
  const std::int32_t row1Start[6] = {1, 4, 4, 4, 4, 7};
  for (int c = 0; c < 6; ++c) EXPECT_EQ(grid[1][c], row1Start[c]) << c;
}

// Reading level 12 into the grid that held level 1 leaves nothing of level 1.
TEST(ClassicLevels, ATextLevelOverwritesEveryCell) {
  LevelGrid current = *classicGrid(1);
  int row = 0;
  int column = 0;
  readLevelText(classicText(12), current, row, column);
  EXPECT_EQ(current, *resolvedLevel(LevelSet::Classic, 12));
  LevelGrid fromEmpty;
  row = 0;
  column = 0;
  readLevelText(classicText(12), fromEmpty, row, column);
  EXPECT_EQ(current, fromEmpty);
}

}  // namespace
}  // namespace levels
