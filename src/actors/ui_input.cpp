/*
 * Clears the driving flags, which are static and so outlive any one screen.
 */
#include "actors/ui_input.h"

namespace actors {

void UI_Input::onStart() { flags.fill(0); }

}  // namespace actors
