/*
 * Takes the level from a code being played, or else from the stored slot's text, and spreads it
 * into the wide grid before the field is built.
 */
#include "levels/load_board.h"

#include "core/stored_keys.h"
#include "engine/engine.h"
#include "levels/slot_keys.h"

namespace levels {

void LoadBoard::onStart() {
  clearPisition = levels::clearPisition;
  engine::World& world = object().world();
  removeBoard(world);
  if (LevelFromCode) {
    Level = *LevelFromCode;
  } else {
    const int n = engine().store().getInt(core::keys::kLevelsEditLoad);
    readLevelText(engine().store().getString(slotKey(n)), Level, ArrayIndexY, ArrayIndexX);
  }
  spreadLevel(Level, LongLvl);
  buildBoard(world);
}

}  // namespace levels
