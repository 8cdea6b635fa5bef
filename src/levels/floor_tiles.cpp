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
    {kEmpty, 8},      {kBush, 2},       {kIce, 2},          {kWater, 1},
    {kBrick, 3},      {kBrickTop, 1},   {kBrickRight, 1},   {kBrickBottom, 1}, {kBrickLeft, 1},
    {kMetal, 1},      {kMetalTop, 1},   {kMetalBottom, 1},
};

}  // namespace

TileTemplates randomFloorTiles(const TileTemplates& tiles) {
  TileTemplates list;
  for (const Share& s : kShares) {
    if (static_cast<std::size_t>(s.code) >= tiles.size()) continue;
    for (int i = 0; i < s.count; ++i) list.push_back(tiles[static_cast<std::size_t>(s.code)]);
  }
  return list;
}

}  // namespace levels
