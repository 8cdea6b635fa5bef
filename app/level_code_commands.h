#pragma once
// The command line's level codes: --export-level prints a custom slot's level as a code,
// --import-level writes a code's level into a slot, and --play-level hands a code's level to the
// custom battle. The first two open the store, do their one thing and end, without a window or a
// scene. Every refusal is one line on standard error with the reason, and exit code 1; a code
// whose field cuts an entry off from the base is taken with a warning line (the editor takes any
// field too).

#include <optional>

#include "command_line.h"
#include "levels/level_grid.h"

namespace app {

/// --export-level N: the code of slot N and a line break on standard output, read through a
/// read-only store, so it works beside a running game. 1 for a slot outside 1 to 12 or one that
/// holds no level, or a store that is missing or cannot be read. Cells of the
/// slot's text without a tile (a text damaged outside the game) go into the code as the empty
/// cells the battle builds there, with a warning.
int exportLevel(const Options& options);

/// --import-level CODE --slot N: writes the code's level into slot N in one commit of the store,
/// replacing what the slot held, under the data folder's lock. 1, with nothing written, for a
/// refused code or slot, a game running on the folder (its line, as a second game says it), or a
/// store that cannot be opened or refused the write.
int importLevel(const Options& options);

/// --play-level CODE: the code's level, or nothing after printing why it was refused.
std::optional<levels::LevelGrid> levelToPlay(const Options& options);

}  // namespace app
