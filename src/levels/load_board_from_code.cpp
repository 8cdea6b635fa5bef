/*
 * Spreads the chosen set's current level into the wide grid only when exactly one set flag is 1,
 * then builds the field either way.
 */
#include "levels/load_board_from_code.h"

#include "levels/classic_levels.h"
#include "levels/levels.h"

namespace levels {

void LoadBoardFromCode::onStart() {
  clearPisition = levels::clearPisition;
  if (Levels::newlevelload == 1 && ClassicLevels::classiclevelload == 0) {
    spreadLevel(Levels::NewLevel, LongLvl);
  } else if (Levels::newlevelload == 0 && ClassicLevels::classiclevelload == 1) {
    spreadLevel(ClassicLevels::classicLevel, LongLvl);
  }
  buildBoard(object().world());
}

}  // namespace levels
