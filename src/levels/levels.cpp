#include "levels/levels.h"

#include "core/stored_keys.h"
#include "engine/engine.h"
#include "levels/builtin_levels.h"

namespace levels {

void Levels::newLevelLoad() {
  state::chooseLevelSet(state::BuiltinSet::New);
  const int n = engine().store().getInt(core::keys::kLevelToLoad);
  const BuiltinLevel level = builtinLevel(LevelSet::New, n);
  if (level.grid != nullptr) {
    NewLevel = *level.grid;
  } else if (!level.text.empty()) {
    // Every load reads its text from the first cell, so one component serves any number of
    // loads (a level chosen again after a battle goes through the same component).
    ArrayIndexY = 0;
    ArrayIndexX = 0;
    levelForm(level.text);
  }
}

void Levels::levelForm(std::string_view Level) { readLevelText(Level, NewLevel, ArrayIndexY, ArrayIndexX); }

}  // namespace levels
