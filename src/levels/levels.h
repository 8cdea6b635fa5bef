#pragma once
// The new level set as the level selection and the battle see it: which new level is the
// chosen one, in class-wide fields that outlive the scene change into the battle.
// The 15 layouts themselves are the built-in data of builtin_levels.h.

#include <string_view>

#include "engine/world/component.h"
#include "levels/level_grid.h"
#include "state/level_set.h"

namespace levels {

class Levels : public engine::Component, public state::Levels {
 public:
  /// Where levelForm writes its next value; starts at row 0, column 0. A load from text sets it
  /// back to row 0, column 0 first; levelForm on its own goes on from where it stands.
  int ArrayIndexY = 0;
  int ArrayIndexX = 0;

  // newlevelload, 1 while a new level is the chosen one, comes from state::Levels.
  /// The current new level; all 0 until one is loaded.
  static inline LevelGrid NewLevel{};

  /// Makes new level keys::kLevelToLoad the current one and marks the new set as chosen. A number
  /// outside 1 to 15 switches the flags but leaves `NewLevel` as it was.
  void newLevelLoad();
  /// Reads the level text `Level` into `NewLevel` from this component's position on.
  void levelForm(std::string_view Level);
};

}  // namespace levels
