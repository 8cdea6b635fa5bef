#pragma once
// The store keys of the online leaderboard, rows of the stored keys' table (core/stored_keys.h),
// all of them the game's own (the store panel's "PlayerName" stays the panel's). Strings, absent
// until written:
//   "LeaderboardServer"   the server's address (--server); absent: no leaderboard, as the rules
//                         have it ("NO INTERNET")
//   "PlayerToken"         the random player token, 32 hex digits, made on the first submission
//   "PlayerDisplayName"   the name shown on the boards; absent: kDefaultDisplayName
//   "QueuedRun1" .. "QueuedRun8"  runs that could not be sent yet (the whole submission body)

#include <string>
#include <string_view>

#include "core/stored_keys.h"

namespace online {

inline constexpr std::string_view kServerKey = core::keys::kLeaderboardServer;
inline constexpr std::string_view kTokenKey = core::keys::kPlayerToken;
inline constexpr std::string_view kDisplayNameKey = core::keys::kPlayerDisplayName;
inline constexpr std::string_view kQueuedRunKeyPrefix = core::keys::kQueuedRunPrefix;
inline constexpr int kMaxQueuedRuns = 8;
inline constexpr std::string_view kDefaultDisplayName = "PLAYER";

inline std::string queuedRunKey(int slot) { return std::string(kQueuedRunKeyPrefix) + std::to_string(slot); }

}  // namespace online
