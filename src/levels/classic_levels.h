#pragma once
// The classic level set as the level selection and the battle see it: which classic level is
// the chosen one, in class-wide fields that outlive the scene change into the battle.
// The 45 layouts themselves are the built-in data of builtin_levels.h; the load is the one both
// sets share (builtin_set_loader.h).

#include "levels/builtin_set_loader.h"
#include "levels/level_grid.h"
#include "state/level_set.h"

namespace levels {

class ClassicLevels : public BuiltinSetLoader, public state::ClassicLevels {
 public:
  ClassicLevels() : BuiltinSetLoader(LevelSet::Classic, classicLevel) {}

  // classiclevelload, 1 while a classic level is the chosen one, comes from state::ClassicLevels.
  /// The current classic level; all 0 until one is loaded.
  static inline LevelGrid classicLevel{};

  /// Makes classic level keys::kLevelToLoad the current one and marks the classic set as chosen.
  /// A number outside 1 to 45 switches the flags but leaves `classicLevel` as it was.
  void classicLevelLoad() { loadChosenLevel(); }
};

}  // namespace levels
