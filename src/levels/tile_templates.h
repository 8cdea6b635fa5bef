#pragma once
// The object templates of the field: one per tile code (the tile template array that the
// builders and the editor copy from) and the border walls around the field.
//
// Geometry (a cell is 2 x 2 world units, centred on the tile's origin):
//   empty   no collider; drawn only in the editor ("tile.empty")
//   bush    no collider; drawn above tanks
//   ice     a 2 x 2 trigger box on kLayerIce, tagged "ice"
//   water   a 2 x 2 solid box on kLayerObstacle, tagged "water": stops tanks, not bullets
//   brick   four 1 x 1 groups, each holding four 0.5 x 0.5 pieces tagged "brick" on kLayerWall;
//           a piece's parent is its group, so a heavy bullet clears one group (a quarter cell)
//   metal   four 1 x 1 pieces tagged "metal" on kLayerWall, children of the tile
// The variants 1 to 4 (codes 5-8 and 10-13) keep the two quarters of their half: top, right,
// bottom, left. Pieces are fixed box colliders without a body of their own: each tile that has
// colliders carries one static body that holds them, so a field is cheap to build and to clear.

#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/world/object_template.h"
#include "levels/level_grid.h"
#include "levels/tile_look.h"

namespace levels {

/// Templates indexed by tile code; entry 0 is the empty cell.
using TileTemplates = std::vector<engine::TemplateRef>;

/// Where the tiles are shown: the editor draws empty cells, a battle leaves them bare.
enum class TileMode { Battle, Editor };

inline constexpr float kCellSize = 2.0f;
inline constexpr float kBrickPieceSize = 0.5f;
inline constexpr float kMetalPieceSize = 1.0f;

// The field's outer edges in world units, from the level grid.
inline constexpr float kFieldLeft = fieldRect().left;
inline constexpr float kFieldRight = fieldRect().right;
inline constexpr float kFieldBottom = fieldRect().bottom;
inline constexpr float kFieldTop = fieldRect().top;
inline constexpr float kBorderThickness = 2.0f;

/// The name of a tile copy of `code` ("Empty", "Bush", "BrickTop", ...); "Empty" for a code
/// without a tile.
std::string_view tileName(std::int32_t code);

/// The template of tile `code` (0 to 13; any other code gives the empty cell).
engine::TemplateRef makeTileTemplate(std::int32_t code, const TileLook& look, TileMode mode = TileMode::Battle);

/// The fourteen templates in code order.
TileTemplates makeTileTemplates(const TileLook& look, TileMode mode = TileMode::Battle);

/// Four walls just outside the field, tagged "border" on kLayerBorder, under a root named
/// "Border". Copy it at the origin.
engine::TemplateRef makeBorderTemplate();

}  // namespace levels
