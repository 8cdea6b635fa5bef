/*
 * Clears the class-wide pad flags, which outlive any one screen.
 */
#include "actors/ui_input.h"

namespace actors {

void UI_Input::onStart() { MoveUp = MoveDown = MoveLeft = MoveRight = Fire = 0; }

}  // namespace actors
