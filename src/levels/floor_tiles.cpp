/*
 * Expands a small table of codes and counts into a flat list, so that a uniform pick from the list
 * gives each code its weight: kEmpty fills 8 of 23 entries.
 */
#include "levels/floor_tiles.h"

#include <cstdint>

#include "levels/tile_code.h"

namespace levels {
namespace {

struct Share {
  std::int32_t code;
  int count;
};

// 23 entries. Entry 0 (empty) comes first; the rest follow in code order.
constexpr Share kShares[] = {
    {kEmpty, 8},      {kBush, 2},        {kIce, 2},       {kWater, 1}, {kBrick, 3},    {kBrickTop, 1},
    {kBrickRight, 1}, {kBrickBottom, 1}, {kBrickLeft, 1}, {kMetal, 1}, {kMetalTop, 1}, {kMetalBottom, 1},
};

}  // namespace

std::vector<std::int32_t> randomFloorCodes() {
  std::vector<std::int32_t> codes;
  for (const Share& s : kShares) codes.insert(codes.end(), static_cast<std::size_t>(s.count), s.code);
  return codes;
}

TileTemplates randomFloorTiles(const TileTemplates& tiles) {
  TileTemplates list;
  for (std::int32_t code : randomFloorCodes()) {
    // The cast turns a negative code into a huge index, so this one test rejects both ends.
    if (static_cast<std::size_t>(code) < tiles.size()) list.push_back(tiles[static_cast<std::size_t>(code)]);
  }
  return list;
}

}  // namespace levels
