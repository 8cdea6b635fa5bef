#pragma once
// The fourteen tile codes that a level grid holds, and the half of the cell that
// each brick and metal variant covers.

#include <cstdint>

namespace levels {

/// Tile codes as stored in a level grid and its text. The values are fixed: saved
/// levels hold them.
enum TileCode : std::int32_t {
  kEmpty = 0,
  kBush = 1,         // hides tanks, stops nothing
  kIce = 2,          // the player's tank slides on it
  kWater = 3,        // stops tanks, not bullets
  kBrick = 4,        // stops tanks, shot away piece by piece
  kBrickTop = 5,     // brick on the top half of the cell
  kBrickRight = 6,   // brick on the right half
  kBrickBottom = 7,  // brick on the bottom half
  kBrickLeft = 8,    // brick on the left half
  kMetal = 9,        // stops tanks and ordinary bullets
  kMetalTop = 10,
  kMetalRight = 11,
  kMetalBottom = 12,
  kMetalLeft = 13,
};

inline constexpr std::int32_t kFirstTileCode = kEmpty;
inline constexpr std::int32_t kLastTileCode = kMetalLeft;
inline constexpr int kTileCodeCount = kLastTileCode + 1;

/// True for the codes 0 to 13. Any other code is kept in a grid as read but has no
/// tile; builders place an empty cell for it.
constexpr bool isTileCode(std::int32_t code) { return code >= kFirstTileCode && code <= kLastTileCode; }

/// Which half of its cell a variant tile covers.
enum class CellPart { Whole, Top, Right, Bottom, Left };

/// The part of the cell that the tile of `code` covers: the whole cell for the full
/// tiles and for empty, bush, ice and water; a half for codes 5 to 8 and 10 to 13.
constexpr CellPart cellPart(std::int32_t code) {
  switch (code) {
    case kBrickTop:
    case kMetalTop: return CellPart::Top;
    case kBrickRight:
    case kMetalRight: return CellPart::Right;
    case kBrickBottom:
    case kMetalBottom: return CellPart::Bottom;
    case kBrickLeft:
    case kMetalLeft: return CellPart::Left;
    default: return CellPart::Whole;
  }
}

}  // namespace levels
