#pragma once
// The verdict on one stored run, the check no score passes without: the game version, the seed
// the player's token and the run's nonce give, the level of the board, the starting state, the
// time the battle took against the real time since its nonce, and a replay of the whole log with
// the game's own simulation (scenes/run_replay.h) that must give the claimed waves, kills and
// score exactly.

#include <filesystem>
#include <string>

#include "server/board_store.h"

namespace server {

/// How much a battle's game time may exceed the real time between its nonce and its submission.
inline constexpr double kGameTimeAllowance = 1.05;

struct Verdict {
  bool verified = false;
  std::string reason;    // why not
  bool untimed = false;  // its nonce was not issued by this server: played offline, not timed
};

/// `replayStore`: the file of the replays' scratch store. One verification at a time per process.
Verdict verifyRun(const PendingRun& pending, const std::string& serverVersion,
                  const std::filesystem::path& replayStore);

}  // namespace server
