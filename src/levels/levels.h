#pragma once
// The new level set as the level selection and the battle see it: which new level is the
// chosen one, in class-wide fields that outlive the scene change into the battle.
// The 15 layouts themselves are the built-in data of builtin_levels.h; the load is the one both
// sets share (builtin_set_loader.h).

#include "levels/builtin_set_loader.h"
#include "levels/level_grid.h"
#include "state/level_set.h"

namespace levels {

class Levels : public BuiltinSetLoader, public state::Levels {
 public:
  Levels() : BuiltinSetLoader(LevelSet::New, NewLevel) {}

  // newlevelload, 1 while a new level is the chosen one, comes from state::Levels.
  /// The current new level; all 0 until one is loaded.
  static inline LevelGrid NewLevel{};

  /// Makes new level keys::kLevelToLoad the current one and marks the new set as chosen. A number
  /// outside 1 to 15 switches the flags but leaves `NewLevel` as it was.
  void newLevelLoad() { loadChosenLevel(); }
};

}  // namespace levels
