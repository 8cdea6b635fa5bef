#pragma once
// Runs the game: set-up, then frames until the window closes or the frame count is reached,
// then the dumps the command line asked for.

#include "command_line.h"

namespace app {

/// Returns the process exit code.
int runGame(const Options& options);

}  // namespace app
