#pragma once
// The body of POST /v1/runs, read and checked before anything is stored. Every field is required
// and has one type; anything else is refused with a reason the client can show:
//   token    32 lower-case hex digits, the player's token
//   name     the display name (online/player_identity.h rules)
//   board    a leaderboard identifier of a built-in level
//   version  the game's version, 1 to 32 printable characters
//   nonce    32 lower-case hex digits
//   seed     the battle's seed as decimal digits (a JSON number could not hold 64 bits in a browser)
//   start    {moveSpeed, lifes, powerupChance, stars, kaska, timer, lopata, bomba, lifePowerUp,
//            lives}: whole numbers, the battle's starting state
//   log      the packed run log, base64 (online/run_log.h: every rule of its reader applies)
//   claim    {waves, kills, score}: whole numbers, 0 or more

#include <cstdint>
#include <string>
#include <string_view>
#include <variant>

#include "online/run_log.h"

namespace server {

struct Submission {
  std::string token, name, board, version, nonce;
  std::uint64_t seed = 0;
  online::RunStart start;  // the fields of `start` (the rest stays at its defaults)
  std::string startJson;   // as submitted, normalised
  std::string log;         // packed bytes
  online::RunLog parsedLog;
  int waves = 0, kills = 0;
  long long score = 0;
};

struct Refusal {
  int status = 400;
  std::string reason;
};

std::variant<Submission, Refusal> readSubmission(std::string_view body);

/// The leaderboard identifier of the built-in level of a log's start, or "" for none.
std::string boardOfLevel(int set, int level);
/// Whether `board` names one of the built-in levels' boards.
bool isBoard(std::string_view board);

}  // namespace server
