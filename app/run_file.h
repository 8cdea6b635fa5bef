#pragma once
// --replay-run: replays a run log from a file headless and prints what the battle came to.

#include <filesystem>

namespace app {

/// 0 when the battle ran and ended with the log (one line `waves=N kills=N score=N frames=N
/// seconds=S` on standard output); 1 when the replay went otherwise (the reason on standard
/// error, and the line of how far it got); 2 when the file is no run log (its offset and reason).
int replayRunFile(const std::filesystem::path& file);

}  // namespace app
