#pragma once
// The identifiers of the per-level leaderboards, one per built-in level, as the leaderboard
// service issued them to the game. Entry 0 belongs to no level and holds "000"; entry i is level
// i of its set. Every identifier is 18 characters and all sixty are different.

#include <array>
#include <string_view>

namespace online {

inline constexpr std::string_view kNoLeaderboard = "000";

extern const std::array<std::string_view, 46> kClassicLeaderboards;
extern const std::array<std::string_view, 16> kNewLeaderboards;

}  // namespace online
