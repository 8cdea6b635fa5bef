#pragma once
// The classic level set as the level selection and the battle see it: which classic level is
// the chosen one, in class-wide fields that outlive the scene change into the battle.
// The 45 layouts themselves are the built-in data of builtin_levels.h.

#include <string_view>

#include "engine/world/component.h"
#include "levels/level_grid.h"
#include "state/level_set.h"

namespace levels {

class ClassicLevels : public engine::Component, public state::ClassicLevels {
 public:
  /// Where levelForm writes its next value; starts at row 0, column 0. A load from text sets it
  /// back to row 0, column 0 first; levelForm on its own goes on from where it stands.
  int ArrayIndexY = 0;
  int ArrayIndexX = 0;

  // classiclevelload, 1 while a classic level is the chosen one, comes from state::ClassicLevels.
  /// The current classic level; all 0 until one is loaded.
  static inline LevelGrid classicLevel{};

  /// Makes classic level keys::kLevelToLoad the current one and marks the classic set as chosen.
  /// A number outside 1 to 45 switches the flags but leaves `classicLevel` as it was.
  void classicLevelLoad();
  /// Reads the level text `Level` into `classicLevel` from this component's position on.
  void levelForm(std::string_view Level);
};

}  // namespace levels
