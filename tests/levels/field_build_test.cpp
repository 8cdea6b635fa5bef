// The shared field build: walk order, kept-clear cells, codes without a tile, the holder.
#include "levels/field_build.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/world/physics_components.h"
#include "field_test_support.h"
#include "harness/harness.h"
#include "levels/builtin_levels.h"
#include "levels/tile_code.h"

namespace levels {
namespace {

using testing::tileAt;
using testing_support::Harness;

// A grid whose every cell holds `code`.
LevelGrid filled(std::int32_t code) {
  LevelGrid grid;
  for (auto& row : grid.cells) row.fill(code);
  return grid;
}

// buildField reads a LongLvl, not a LevelGrid, so each grid a test draws passes through
// spreadLevel here first.
LongLvl spread(const LevelGrid& grid) {
  LongLvl wide;
  spreadLevel(grid, wide);
  return wide;
}

TEST(FieldBuild, OneCopyPerCellColumnByColumnFromTheBottomLeft) {
  Harness h(false);
  engine::Object& board = buildField(h.world(), LongLvl{}, makeTileTemplates({}));
  EXPECT_EQ(board.name(), "Board");
  EXPECT_EQ(board.parent(), nullptr);
  // Fifteen columns of thirteen tiles make 195. The check is an ASSERT because the loop below
  // indexes the children without a bounds check.
  ASSERT_EQ(board.children().size(), 195u);
  std::size_t i = 0;
  // Tiles are 2 units apart and y runs fastest, so the child index is (x + 12) / 2 * 13 + (y + 12)
  // / 2: tile (-10, -12) is child 13 and tile (16, 12) is child 194.
  for (int x = -12; x <= 16; x += 2) {
    for (int y = -12; y <= 12; y += 2, ++i) {
      const engine::Object* tile = board.children()[i];
      EXPECT_EQ(tile->position(), (engine::Vec3{static_cast<float>(x), static_cast<float>(y), 0})) << i;
      EXPECT_EQ(tile->angle(), 0.0f);
      EXPECT_EQ(tile->parent(), &board);
    }
  }
  EXPECT_EQ(board.children().front()->position().xy(), (engine::Vec2{-12, -12}));
  EXPECT_EQ(board.children().back()->position().xy(), (engine::Vec2{16, 12}));
}

TEST(FieldBuild, EachCellGetsTheTemplateOfItsCode) {
  // Every code in turn, laid along the grid so each cell's code is known.
  LevelGrid grid;
  // A row has 15 cells and there are 14 codes, so each row starts one code later than the row
  // above: row 1 column 0 holds 15 % 14 = 1.
  for (int r = 0; r < kGridRows; ++r)
    for (int c = 0; c < kGridColumns; ++c) grid[r][c] = (r * kGridColumns + c) % kTileCodeCount;
  Harness h(false);
  engine::Object& board = buildField(h.world(), spread(grid), makeTileTemplates({}));
  for (int r = 0; r < kGridRows; ++r) {
    for (int c = 0; c < kGridColumns; ++c) {
      const CellCentre centre = cellCentre(r, c);
      const engine::Object* tile = tileAt(board, centre.x, centre.y);
      ASSERT_NE(tile, nullptr);
      const std::int32_t expected = isKeptClearCell(r, c) ? kEmpty : grid[r][c];
      EXPECT_EQ(tile->name(), tileName(expected)) << r << "," << c;
    }
  }
}

// None of the four codes is the empty one, so a tile named "Empty" can only come from a kept-clear
// cell. The circle's radius of 0.95 stays just inside a tile's half width of 1, so solid
// neighbours that touch the cell's edge are not counted as standing on it.
TEST(FieldBuild, KeptClearCellsAreEmptyWhateverTheGridHolds) {
  Harness h(false);
  for (std::int32_t code : {kBrick, kMetal, kWater, kBush}) {
    engine::Object& board = buildField(h.world(), spread(filled(code)), makeTileTemplates({}));
    int empties = 0;
    for (const engine::Object* tile : board.children()) {
      const engine::Vec3 p = tile->position();
      const bool clear = isKeptClear(static_cast<int>(p.x), static_cast<int>(p.y));
      EXPECT_EQ(tile->name(), clear ? "Empty" : std::string(tileName(code)));
      empties += tile->name() == "Empty";
    }
    EXPECT_EQ(empties, 15);
    // Nothing stands on the base, the player's start or the entry points.
    for (const CellCentre& p : clearPisition)
      EXPECT_EQ(h.engine().physics().overlapCircle({static_cast<float>(p.x), static_cast<float>(p.y)}, 0.95f,
                                                   engine::kAllLayers),
                nullptr);
    // remove() only marks the holder. Without the flush its pieces could still be in the physics
    // world when the next code's overlap checks run.
    board.remove();
    h.world().flushRemovals();
  }
}

TEST(FieldBuild, ACodeWithoutATemplateIsBuiltEmpty) {
  LevelGrid grid = filled(kBush);
  // One code just below the range, one just past the last of the fourteen, and one far outside it,
  // where an unchecked index would read wild memory.
  grid[3][3] = -1;
  grid[3][4] = 14;
  grid[3][5] = 2'000'000'000;
  Harness h(false);
  engine::Object& board = buildField(h.world(), spread(grid), makeTileTemplates({}));
  for (int c : {3, 4, 5}) {
    const CellCentre centre = cellCentre(3, c);
    EXPECT_EQ(tileAt(board, centre.x, centre.y)->name(), "Empty") << c;
  }
  // The neighbour in the same row keeps its bush, so the fallback touches only the bad cells.
  EXPECT_EQ(tileAt(board, cellCentre(3, 6).x, cellCentre(3, 6).y)->name(), "Bush");

  // A shorter template list: codes past its end fall back to entry 0 as well.
  TileTemplates few = makeTileTemplates({});
  // Only entries 0 to 2 are left.
  few.resize(3);
  engine::Object& short_board = buildField(h.world(), spread(filled(kWater)), few);
  ASSERT_EQ(short_board.children().size(), 195u);
  for (const engine::Object* tile : short_board.children()) EXPECT_EQ(tile->name(), "Empty");
}

TEST(FieldBuild, ClassicLevelOneBuildsItsBricksAndMetal) {
  const LevelGrid& level = *classicGrid(1);
  Harness h(false);
  // A cell's centre is x = -12 + 2 * column, y = 12 - 2 * row, so the tile at (2, 6) below is row
  // 3, column 7.
  engine::Object& board = buildField(h.world(), spread(level), makeTileTemplates({}));
  ASSERT_EQ(board.children().size(), 195u);
  EXPECT_EQ(tileAt(board, -12, 12)->name(), "Empty") << "row 0, column 0 holds 4 but is kept clear";
  EXPECT_EQ(tileAt(board, -4, -10)->name(), "Empty") << "row 11, column 4 holds 8 but is kept clear";
  EXPECT_EQ(tileAt(board, -10, 10)->name(), "Brick");
  EXPECT_EQ(tileAt(board, 2, 6)->name(), "Metal");
  EXPECT_EQ(tileAt(board, -4, 10)->name(), "BrickLeft");
  EXPECT_EQ(tileAt(board, -12, 0)->name(), "MetalBottom");

  // A heavy bullet removes a piece's parent: that is a quarter group inside the tile, never
  // the holder and never the tile.
  for (const engine::Object* piece : testing::descendantsNamed(board, "BrickPiece")) {
    ASSERT_NE(piece->parent(), &board);
    EXPECT_EQ(piece->parent()->name(), "BrickGroup");
    // The chain is piece, quarter group, tile, holder. Metal pieces have no group between, so for
    // them the holder is one step nearer.
    EXPECT_EQ(piece->parent()->parent()->parent(), &board);
  }
  for (const engine::Object* piece : testing::descendantsNamed(board, "MetalPiece"))
    EXPECT_EQ(piece->parent()->parent(), &board);
}

// With no entry 0 there is nothing to fall back on, so no cell gets a tile, yet callers still get
// a holder they can find and remove.
TEST(FieldBuild, AnEmptyTemplateListGivesAnEmptyHolder) {
  Harness h(false);
  engine::Object& board = buildField(h.world(), LongLvl{}, {});
  EXPECT_EQ(board.name(), "Board");
  EXPECT_TRUE(board.children().empty());
}

TEST(FieldBuild, TheLiveHolderIsFoundWhileAnOldOneWaitsForRemoval) {
  Harness h(false);
  EXPECT_EQ(findBoard(h.world()), nullptr);
  EXPECT_FALSE(removeBoard(h.world()));
  engine::Object& first = buildField(h.world(), LongLvl{}, makeTileTemplates({}));
  EXPECT_EQ(findBoard(h.world()), &first);
  EXPECT_TRUE(removeBoard(h.world()));
  // No step has run yet, so the first holder still exists and the reference to it may still be
  // read.
  EXPECT_TRUE(first.removalPending());
  EXPECT_EQ(findBoard(h.world()), nullptr) << "a holder on its way out is not the field any more";
  // Built while the first holder still waits, so two objects named "Board" exist at once and the
  // search has to pass over the pending one.
  engine::Object& second = buildField(h.world(), LongLvl{}, makeTileTemplates({}));
  EXPECT_EQ(findBoard(h.world()), &second);
  EXPECT_TRUE(removeBoard(h.world()));
  EXPECT_TRUE(second.removalPending());
  // The step carries out both removals; neither reference may be used after it.
  h.step();
  EXPECT_EQ(h.object("Board"), nullptr);
}

}  // namespace
}  // namespace levels
