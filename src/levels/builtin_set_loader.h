#pragma once
// What the two built-in level set components (ClassicLevels, Levels) share: the parse position of
// the level text reader and the load that makes level "LevelToLoad" of the set the current one.
// Each set keeps its current grid in a class-wide field of its own, which outlives the scene
// change into the battle; the component is told which grid that is.

#include <string_view>

#include "engine/world/component.h"
#include "levels/builtin_levels.h"
#include "levels/level_grid.h"

namespace levels {

class BuiltinSetLoader : public engine::Component {
 public:
  /// Where levelForm writes its next value; starts at row 0, column 0. A load from text sets it
  /// back to row 0, column 0 first; levelForm on its own goes on from where it stands.
  int ArrayIndexY = 0;
  int ArrayIndexX = 0;

  /// Reads the level text `Level` into the set's current grid from this component's position on.
  void levelForm(std::string_view Level);

 protected:
  /// `current` is the set's class-wide current grid; it outlives the component.
  BuiltinSetLoader(LevelSet set, LevelGrid& current) : set_(set), current_(current) {}

  /// Marks the set as the chosen one and makes its level "LevelToLoad" the current grid. A number
  /// outside the set switches the flags but leaves the grid as it was.
  void loadChosenLevel();

 private:
  LevelSet set_;
  LevelGrid& current_;
};

}  // namespace levels
