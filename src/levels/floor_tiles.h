#pragma once
// The generator's pick list: the tile templates with the shares that make a random field
// varied and, more often than not, playable: about half the list is ground that tanks cross
// (empty, bush, ice), about a third brick that bullets break, the rest water and some metal.

#include <cstdint>
#include <vector>

#include "levels/tile_templates.h"

namespace levels {

/// The weighted list drawn from `tiles` (the fourteen templates in code order); entry 0 is the
/// empty cell. Listing a template k times gives it k shares.
TileTemplates randomFloorTiles(const TileTemplates& tiles);

/// The tile code of each entry of that list, in the same order (for the full fourteen).
std::vector<std::int32_t> randomFloorCodes();

}  // namespace levels
