#include "levels/builtin_set_loader.h"

#include "core/stored_keys.h"
#include "engine/engine.h"
#include "state/level_set.h"

namespace levels {

void BuiltinSetLoader::loadChosenLevel() {
  state::chooseLevelSet(set_);
  const int n = engine().store().getInt(core::keys::kLevelToLoad);
  const BuiltinLevel level = builtinLevel(set_, n);
  if (level.grid != nullptr) {
    current_ = *level.grid;
  } else if (!level.text.empty()) {
    // Every load reads its text from the first cell, so one component serves any number of
    // loads (a level chosen again after a battle goes through the same component).
    ArrayIndexY = 0;
    ArrayIndexX = 0;
    levelForm(level.text);
  }
}

void BuiltinSetLoader::levelForm(std::string_view Level) { readLevelText(Level, current_, ArrayIndexY, ArrayIndexX); }

}  // namespace levels
