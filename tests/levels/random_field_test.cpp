// The generated field: every entry point reaches the base, and the draws are otherwise the
// plain uniform picks from the list.
#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "core/scene_numbers.h"
#include "engine/world/random.h"
#include "field_test_support.h"
#include "harness/harness.h"
#include "levels/field_build.h"
#include "levels/floor_tiles.h"
#include "levels/random_field.h"
#include "levels/tile_code.h"
#include "levels/tile_templates.h"

namespace levels {
namespace {

using testing_support::Harness;

LevelGrid gridOf(std::initializer_list<std::pair<std::pair<int, int>, std::int32_t>> cells) {
  LevelGrid grid;
  for (const auto& [at, code] : cells) grid[at.first][at.second] = code;
  return grid;
}

LevelGrid rowOf(int row, std::int32_t code) {
  LevelGrid grid;
  grid[row].fill(code);
  return grid;
}

TEST(RandomField, WallsCutTheWayAndBrickDoesWhereATankHasNoRoomToShootItOpen) {
  struct Case {
    const char* what;
    LevelGrid grid;
    bool reaches;
  };
  LevelGrid ringedBase;  // water round the bottom-middle block
  for (int c = 3; c <= 10; ++c) ringedBase[10][c] = kWater;
  for (int r = 10; r <= 12; ++r) ringedBase[r][3] = ringedBase[r][10] = kWater;
  LevelGrid diagonal;  // the top-left corner and its neighbour touch open ground only corner to corner
  diagonal[1][0] = kMetal;
  diagonal[1][1] = kMetal;
  diagonal[0][2] = kMetal;
  // The middle entry's column 7 open on row 2 between two `sides` cells, water along the rest of
  // row 2, and a brick on row 3 with water either side of it.
  auto pocketBetween = [](std::int32_t sides) {
    LevelGrid g = rowOf(2, kWater);
    g[2][7] = LevelGrid{}[2][7];
    g[2][6] = g[2][8] = sides;
    g[3][6] = g[3][8] = kWater;
    g[3][7] = kBrick;
    return g;
  };
  LevelGrid everyClearCellMetal;
  for (const CellCentre& p : clearPisition) everyClearCellMetal[(12 - p.y) / 2][(p.x + 12) / 2] = kMetal;
  const Case cases[] = {
      {"an empty field", LevelGrid{}, true},
      {"a row of water", rowOf(3, kWater), false},
      {"a row of metal", rowOf(8, kMetal), false},
      {"a row of half metal", rowOf(5, kMetalBottom), false},
      {"a row of brick", rowOf(3, kBrick), true},
      {"a row of half brick", rowOf(3, kBrickLeft), true},
      {"a row of bush, one of ice",
       [] {
         LevelGrid g = rowOf(2, kBush);
         g[4].fill(kIce);
         return g;
       }(),
       true},
      {"the left corner boxed in", gridOf({{{0, 1}, kMetal}, {{1, 0}, kWater}}), false},
      {"the right corner boxed in", gridOf({{{0, 13}, kMetalRight}, {{1, 14}, kMetalTop}}), false},
      {"the middle entry boxed in", gridOf({{{0, 6}, kWater}, {{0, 8}, kWater}, {{1, 7}, kMetal}}), false},
      {"the middle entry with one side open", gridOf({{{0, 6}, kWater}, {{1, 7}, kMetal}}), true},
      // A shot opens half a tile: a tank with no room beside it never widens the hole.
      {"the left corner with only brick round it", gridOf({{{0, 1}, kBrick}, {{1, 0}, kBrickTop}}), false},
      {"the left corner: metal beside, brick below", gridOf({{{0, 1}, kMetal}, {{1, 0}, kBrick}}), false},
      {"the left corner: metal beside, half brick below", gridOf({{{0, 1}, kMetal}, {{1, 0}, kBrickLeft}}), false},
      {"the left corner: brick beside, open below", gridOf({{{0, 1}, kBrick}}), true},
      {"a pocket one tile wide, metal beside the brick", gridOf({{{0, 2}, kMetal}, {{1, 1}, kMetal}, {{1, 0}, kBrick}}),
       false},
      {"a pocket one tile wide, water beside the brick", gridOf({{{0, 2}, kMetal}, {{1, 1}, kWater}, {{1, 0}, kBrick}}),
       false},
      {"a pocket one tile wide, brick beside the brick", gridOf({{{0, 2}, kMetal}, {{1, 1}, kBrick}, {{1, 0}, kBrick}}),
       true},
      {"the middle entry between metal, brick below", gridOf({{{0, 6}, kMetal}, {{0, 8}, kMetal}, {{1, 7}, kBrick}}),
       false},
      // Shots fly on over water: a pocket's brick is opened from the rows behind it.
      {"a pocket between water, its brick shot from further back", pocketBetween(kWater), true},
      {"the same pocket between metal", pocketBetween(kMetal), false},
      {"a diagonal gap only", diagonal, false},
      {"the base ringed with water", ringedBase, false},
      {"codes on kept-clear cells are not built", everyClearCellMetal, true},
      {"codes without a tile block nothing", rowOf(6, 99), true},
  };
  for (const Case& c : cases) EXPECT_EQ(entriesReachBase(c.grid), c.reaches) << c.what;
}

TEST(RandomField, TenThousandSeedsAllReachTheBaseWithTheListsShares) {
  const std::vector<std::int32_t> codes = randomFloorCodes();
  std::vector<long> picked(codes.size(), 0);
  long cells = 0;
  int redrawn = 0;
  for (std::uint64_t seed = 0; seed < 10000; ++seed) {
    engine::Random random(seed);
    const RandomField field = drawRandomField(random, codes);
    ASSERT_TRUE(entriesReachBase(field.code)) << "seed " << seed;
    ASSERT_FALSE(field.repaired) << "seed " << seed << ": a redraw always came first";
    redrawn += field.draws > 1;
    for (int r = 0; r < kGridRows; ++r) {
      for (int c = 0; c < kGridColumns; ++c) {
        const int entry = field.entry[r][c];
        ASSERT_EQ(field.code[r][c], codes[static_cast<std::size_t>(entry)]);
        if (isKeptClearCell(r, c)) {
          ASSERT_EQ(entry, 0) << "seed " << seed << " row " << r << " column " << c;
        } else {
          ++picked[static_cast<std::size_t>(entry)];
          ++cells;
        }
      }
    }
  }
  EXPECT_GT(redrawn, 0) << "some plain draws do cut an entry off";
  // Throwing away the few cut-off fields leaves every entry's share close to uniform; a fix
  // that cleared cells or skewed the picks would show here. 1.8 million picks: a share is
  // known to far better than the 6 % allowed.
  const double uniform = static_cast<double>(cells) / static_cast<double>(codes.size());
  for (std::size_t i = 0; i < codes.size(); ++i) {
    EXPECT_NEAR(static_cast<double>(picked[i]) / uniform, 1.0, 0.06) << "entry " << i << " code " << codes[i];
  }
}

TEST(RandomField, AListThatAlmostNeverGivesAWayIsRepairedOnItsLastDraw) {
  const std::vector<std::int32_t> lists[] = {
      {kEmpty, kMetal, kMetal, kMetal, kMetal, kMetal, kMetal, kMetal, kMetal, kMetal},
      {kEmpty, kWater, kMetalLeft, kWater, kMetal, kWater, kMetalTop, kWater, kWater, kBush},
  };
  for (const auto& codes : lists) {
    for (std::uint64_t seed = 1; seed <= 20; ++seed) {
      engine::Random random(seed);
      const RandomField field = drawRandomField(random, codes);
      EXPECT_TRUE(entriesReachBase(field.code)) << "seed " << seed;
      EXPECT_TRUE(field.repaired);
      EXPECT_EQ(field.draws, kMaxFieldDraws);
      int blocking = 0;
      for (int r = 0; r < kGridRows; ++r)
        for (int c = 0; c < kGridColumns; ++c) blocking += !isKeptClearCell(r, c) && blocksTanks(field.code[r][c]);
      EXPECT_GT(blocking, 90) << "the repair opens a way, not the field";
    }
  }
}

TEST(RandomField, EveryFieldOfTheRandomLevelSceneReachesTheBase) {
  // The scene as built, read back from its tile copies: 100 fields in a row from one run.
  Harness h;
  std::map<std::string, std::int32_t> codeOfName;
  for (std::int32_t code = kFirstTileCode; code <= kLastTileCode; ++code)
    codeOfName[std::string(tileName(code))] = code;
  for (int field = 0; field < 100; ++field) {
    h.load(core::RandomLevel);
    h.step();
    const engine::Object* board = findBoard(h.world());
    ASSERT_NE(board, nullptr);
    ASSERT_EQ(board->children().size(), 195u);
    LevelGrid grid;
    for (const engine::Object* tile : board->children()) {
      const engine::Vec3 p = tile->position();
      const int row = (12 - static_cast<int>(p.y)) / 2, column = (static_cast<int>(p.x) + 12) / 2;
      ASSERT_TRUE(codeOfName.count(tile->name())) << tile->name();
      grid[row][column] = codeOfName[tile->name()];
    }
    ASSERT_TRUE(entriesReachBase(grid)) << "field " << field << ":\n" << writeLevelText(grid);
  }
}

}  // namespace
}  // namespace levels
