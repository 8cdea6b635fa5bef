#pragma once
// The random field as a grid, before any tile is copied: which entry of the generator's pick
// list each cell gets, and whether a tank can get from every entry point to the base.
//
// A draw takes one uniform pick per cell in build order (column by column from x = -12, each
// column from the bottom up), 180 picks in all; the fifteen kept-clear cells take entry 0
// without a draw. A field on which an entry point is cut off from the base is thrown away and
// drawn again, so the fields that are kept are the plain draws that happen to be playable.
// Only a pick list that almost never gives such a field (say, nothing but metal) runs out of
// draws; the last draw is then repaired by clearing the fewest blocking cells.
//
// Whether an entry reaches the base is FieldReach's question (field_reach.h): where a tank
// gets with ordinary shots, knowing that a shot opens a brick only half a tile wide. What
// blocks for good: water and every metal tile, whole or half (blocksTanks). Codes outside 0 to
// 13 are built as empty cells and block nothing.

#include <cstdint>
#include <span>

#include "engine/world/random.h"
#include "levels/level_grid.h"

namespace levels {

/// True when a tank on a cell of this code can never drive or shoot its way across it.
bool blocksTanks(std::int32_t code);

/// The three entry cells of the top row and the base's cell (row 12, column 7).
inline constexpr std::array<CellCentre, 3> kEntryCells{{{-12, 12}, {2, 12}, {16, 12}}};
inline constexpr CellCentre kBaseCell{2, -12};

/// True when a tank from each entry cell gets into the block round the base
/// (FieldReach::reachesBaseBlock). Kept-clear cells are built empty, so they never block,
/// whatever code `codes` holds there.
bool entriesReachBase(const LevelGrid& codes);

/// How many fields a generation draws at most before it repairs the last one.
inline constexpr int kMaxFieldDraws = 200;

struct RandomField {
  LevelGrid entry;  // per cell, the index into the pick list (0 on kept-clear cells)
  LevelGrid code;   // per cell, the tile code of that entry
  int draws = 0;    // fields drawn, 1 when the first was playable
  bool repaired = false;
};

/// Draws a field from the pick list whose entry i stands for tile code `codes[i]`, from
/// `random`, until every entry reaches the base (see above). An empty list gives all-zero grids
/// and no draw. The result always satisfies entriesReachBase(result.code).
RandomField drawRandomField(engine::Random& random, std::span<const std::int32_t> codes);

}  // namespace levels
