#pragma once
// Replays a run log (online/run_log.h) headless and tells what the battle came to: the check the
// leaderboard's server makes before a score enters a board, and the way a recorded battle is
// watched again.
//
// The replay builds what a fresh game would have at that moment (the class-wide fields at their
// start values, a store holding the log's upgrades, stocks and stored score, the chosen level set
// and grid, the carried input, the screen's size), loads the level battle, starts the random
// generator over from the log's seed and sets the physics-step clock and the time scale, then
// runs the frames with their steps, feeding each frame's events before it. No window, no sound
// device, no network: the advertisements answer as the log says (the game's own overlay runs
// headless on the replayed steps and input).
//
// Class-wide fields are process-wide: one replay at a time in a process, and the caller keeps
// what it needs of them (the game takes a ClassWideSnapshot around a replay).

#include <filesystem>
#include <string>

#include "online/run_log.h"
#include "online/run_recorder.h"

namespace engine {
class Engine;
}

namespace scenes {

struct ReplayOutcome {
  /// Empty when the battle ran and ended in the log's last frame; otherwise why not.
  std::string failure;
  online::RunResult result;  // as far as the battle got
  long long frames = 0;      // frames replayed
};

/// Before the level battle of `start` is loaded into `engine`: its store (the caller's scratch
/// session) holding the log's upgrades, stocks and score, the chosen level set and grid, the
/// offline flags, the inherited counts and the carried input. False when the level is no built-in
/// one. The class-wide fields are expected at their start values.
bool prepareRunStart(engine::Engine& engine, const online::RunStart& start);
/// Right after the level battle is loaded: the random generator from the log's seed, the
/// physics-step clock and the time scale.
void beginRunFrames(engine::Engine& engine, const online::RunStart& start);

/// Replays `log` on a store at `storeFile` (created when absent; opened in a scratch session, so
/// nothing is ever written to it). Throws std::runtime_error only when the store cannot be opened.
ReplayOutcome replayRun(const online::RunLog& log, const std::filesystem::path& storeFile);

}  // namespace scenes
