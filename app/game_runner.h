#pragma once
// Runs the game: start (set-up and the first scene), then one frame at a time until the window
// closes, the frame count is reached or the game quits, then finish (the screenshot and the
// dumps the command line asked for).

#include "command_line.h"

namespace app {

/// Returns the process exit code.
int runGame(const Options& options);

}  // namespace app
