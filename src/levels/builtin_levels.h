#pragma once
// The two level sets that ship with the game: 45 classic levels and 15 new ones.
// Each level is kept in one of two forms, a constant grid or a level text:
//   classic 1-11 and 13-15 grids, classic 12 and 16-45 texts;
//   new 1-8 grids, new 9-15 texts.
// Levels are numbered from 1. The data lives in classic_levels_data.cpp and
// new_levels_data.cpp.

#include <optional>
#include <string_view>

#include "levels/level_grid.h"
#include "state/level_set.h"

namespace levels {

/// The two sets, as the set flags of state/level_set.h know them.
using LevelSet = state::BuiltinSet;

inline constexpr int kClassicLevelCount = 45;
inline constexpr int kNewLevelCount = 15;

/// Number of levels in `set`.
constexpr int levelCount(LevelSet set) { return set == LevelSet::Classic ? kClassicLevelCount : kNewLevelCount; }

/// One built-in level in the form it is stored in: exactly one of `grid` and `text`
/// is set for a level of the set; both are empty for a number outside the set.
struct BuiltinLevel {
  const LevelGrid* grid = nullptr;
  std::string_view text;
};

/// The stored grid of classic level `n`, or null when that level is a text or `n` is
/// not 1 to 45.
const LevelGrid* classicGrid(int n);
/// The level text of classic level `n`, or an empty view when that level is a grid or
/// `n` is not 1 to 45.
std::string_view classicText(int n);

/// The same for the new set, levels 1 to 15.
const LevelGrid* newGrid(int n);
std::string_view newText(int n);

/// Level `n` of `set` in its stored form.
BuiltinLevel builtinLevel(LevelSet set, int n);

/// The 195 codes of level `n` of `set`, whatever form it is stored in: the grid
/// itself, or its text read into an empty grid from row 0, column 0. Nothing for a
/// number outside the set.
std::optional<LevelGrid> resolvedLevel(LevelSet set, int n);

}  // namespace levels
