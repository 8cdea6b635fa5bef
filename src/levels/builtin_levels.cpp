/*
 * Looks up a level by set and number, and can turn either stored form into a grid of its own, so
 * changing the result leaves the built-in data alone.
 */
#include "levels/builtin_levels.h"

namespace levels {

BuiltinLevel builtinLevel(LevelSet set, int n) {
  if (set == LevelSet::Classic) return {classicGrid(n), classicText(n)};
  return {newGrid(n), newText(n)};
}

std::optional<LevelGrid> resolvedLevel(LevelSet set, int n) {
  const BuiltinLevel level = builtinLevel(set, n);
  if (level.grid != nullptr) return *level.grid;
  if (level.text.empty()) return std::nullopt;
  LevelGrid grid;
  int row = 0;
  int column = 0;
  readLevelText(level.text, grid, row, column);
  return grid;
}

}  // namespace levels
