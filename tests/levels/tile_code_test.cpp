/*
 * Pins the numbering of tile codes: which integers have a tile and which part of its cell each one
 * covers. The tests call the lookup functions directly, with no world or harness.
 */
#include "levels/tile_code.h"

#include <gtest/gtest.h>

namespace levels {
namespace {

TEST(TileCode, RangeOfCodesWithATile) {
  EXPECT_FALSE(isTileCode(-1));
  EXPECT_TRUE(isTileCode(0));
  EXPECT_TRUE(isTileCode(13));
  EXPECT_FALSE(isTileCode(14));
  EXPECT_EQ(kTileCodeCount, 14);
}

// Saved levels depend on which half each variant covers, so it is pinned here.
TEST(TileCode, VariantsCoverTheirHalf) {
  struct Case {
    std::int32_t code;
    CellPart part;
  };
  const Case cases[] = {
      {kEmpty, CellPart::Whole},        {kBush, CellPart::Whole},       {kIce, CellPart::Whole},
      {kWater, CellPart::Whole},        {kBrick, CellPart::Whole},      {kMetal, CellPart::Whole},
      {kBrickTop, CellPart::Top},       {kBrickRight, CellPart::Right}, {kBrickBottom, CellPart::Bottom},
      {kBrickLeft, CellPart::Left},     {kMetalTop, CellPart::Top},     {kMetalRight, CellPart::Right},
      {kMetalBottom, CellPart::Bottom}, {kMetalLeft, CellPart::Left},
  };
  for (const Case& c : cases) EXPECT_EQ(cellPart(c.code), c.part) << c.code;
  // The ends of both half-wall runs are fixed as plain numbers, since renumbering the constants
  // alone would leave the table above passing.
  EXPECT_EQ(kBrickTop, 5);
  EXPECT_EQ(kBrickLeft, 8);
  EXPECT_EQ(kMetalTop, 10);
  EXPECT_EQ(kMetalLeft, 13);
}

}  // namespace
}  // namespace levels
