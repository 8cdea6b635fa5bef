// Where a tank gets on a field with ordinary shots: the places themselves, the starts that
// reach nothing, and the half-tile strip a shot opens.
#include "levels/field_reach.h"

#include <gtest/gtest.h>

#include "levels/tile_code.h"

namespace levels {
namespace {

TEST(FieldReach, AnEmptyFieldIsReachedEverywhere) {
  const FieldReach reach(LevelGrid{}, 0, 0);
  for (int r = 0; r < kGridRows; ++r)
    for (int c = 0; c < kGridColumns; ++c) EXPECT_EQ(reach.reachesCell(r, c), !(r == 12 && c == 7)) << r << "," << c;
  EXPECT_TRUE(reach.reachesBaseBlock());
}

TEST(FieldReach, StartsOffTheGridOrInAWallReachNothing) {
  LevelGrid grid;
  grid[3][3] = kMetal;
  grid[4][4] = kWater;
  grid[5][5] = kBrick;
  struct Case {
    const char* what;
    int row, column;
  };
  const Case cases[] = {{"above the grid", -1, 0}, {"right of it", 0, 15}, {"on metal", 3, 3},
                        {"on water", 4, 4},        {"on brick", 5, 5},     {"on the base", 12, 7}};
  for (const Case& c : cases) {
    const FieldReach reach(grid, c.row, c.column);
    EXPECT_FALSE(reach.reachesBaseBlock()) << c.what;
    EXPECT_FALSE(reach.reachesCell(0, 0)) << c.what;
  }
  EXPECT_FALSE(FieldReach(grid, 0, 0).reachesCell(-1, 0));
}

// A tank in a corridor one tile wide between metal faces a brick: from the middle of the
// corridor its shots open a slot a unit wide, never its own width. With the metal on one side
// gone it shoots from half a tile beside as well and gets through.
TEST(FieldReach, AShotOpensBrickHalfATileWide) {
  LevelGrid corridor;  // column 7 from the top, metal on both sides down to row 4, brick at row 4
  for (int r = 0; r <= 4; ++r) corridor[r][6] = corridor[r][8] = kMetal;
  corridor[4][7] = kBrick;
  EXPECT_FALSE(FieldReach(corridor, 0, 7).reachesCell(5, 7));
  EXPECT_TRUE(FieldReach(corridor, 0, 7).reachesCell(3, 7));

  LevelGrid openSide = corridor;
  for (int r = 0; r <= 4; ++r) openSide[r][8] = kEmpty;
  EXPECT_TRUE(FieldReach(openSide, 0, 7).reachesCell(5, 7));

  // Over water a shot flies on: with water beside the corridor the tank shoots from half a tile
  // beside at its top, where it has room, and the brick further down opens to its width.
  LevelGrid water;
  for (int r = 1; r <= 4; ++r) water[r][6] = water[r][8] = kWater;
  water[4][7] = kBrick;
  EXPECT_TRUE(FieldReach(water, 0, 7).reachesCell(5, 7));
  water[0][6] = water[0][8] = kMetal;  // no room at the top either
  EXPECT_FALSE(FieldReach(water, 0, 7).reachesCell(5, 7));
}

TEST(FieldReach, OnlyTheBaseBlockIsAskedForWhenThatIsAll) {
  LevelGrid grid;
  const FieldReach quick(grid, 0, 0, FieldReach::Until::BaseBlock);
  EXPECT_TRUE(quick.reachesBaseBlock());
  LevelGrid walled;  // metal all across row 6
  walled[6].fill(kMetal);
  EXPECT_FALSE(FieldReach(walled, 0, 0, FieldReach::Until::BaseBlock).reachesBaseBlock());
  EXPECT_TRUE(FieldReach(walled, 0, 0).reachesCell(5, 14));
}

}  // namespace
}  // namespace levels
