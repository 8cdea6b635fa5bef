/*
 * Turns the JSON body of a submitted run into a Submission, or into a Refusal with an HTTP status
 * and a reason. Checks go from the shape of the body through number ranges to the meaning of each
 * text, and end with decoding and parsing the log. The field readers share one error string: the
 * first failure sets it, later reads leave it alone, and readSubmission tests it after each group.
 */
#include "server/submission.h"

#include <nlohmann/json.hpp>

#include <charconv>

#include "online/base64.h"
#include "online/leaderboard_ids.h"
#include "online/player_identity.h"

namespace server {

namespace {

using nlohmann::json;

// Returns an empty string on failure, which a valid empty value looks like too, so the caller must
// look at error.
std::string field(const json& body, const char* name, std::string& error) {
  const auto it = body.find(name);
  if (it == body.end() || !it->is_string()) {
    if (error.empty()) error = std::string(name) + " must be a string";
    return {};
  }
  return it->get<std::string>();
}

// Accepts 0 to hi, both included, and returns 0 on failure. A number written as 3.0 is a float to
// the JSON library and is refused.
long long whole(const json& object, const char* name, long long hi, std::string& error) {
  const auto it = object.find(name);
  if (it == object.end() || !(it->is_number_integer() || it->is_number_unsigned())) {
    if (error.empty()) error = std::string(name) + " must be a whole number";
    return 0;
  }
  // Unsigned values are compared as unsigned: 18446744073709551615 read as signed would turn into
  // -1. hi must not be negative.
  if (it->is_number_unsigned() ? it->get<std::uint64_t>() > static_cast<std::uint64_t>(hi)
                               : (it->get<std::int64_t>() < 0 || it->get<std::int64_t>() > hi)) {
    if (error.empty()) error = std::string(name) + " is out of range";
    return 0;
  }
  return it->get<std::int64_t>();
}

}  // namespace

// Levels count from 1 and are the index into the set's table. An unknown set or level gives an
// empty string.
std::string boardOfLevel(int set, int level) {
  if (set == 0 && level >= 1 && level < static_cast<int>(online::kClassicLeaderboards.size()))
    return std::string(online::kClassicLeaderboards[static_cast<std::size_t>(level)]);
  if (set == 1 && level >= 1 && level < static_cast<int>(online::kNewLeaderboards.size()))
    return std::string(online::kNewLeaderboards[static_cast<std::size_t>(level)]);
  return {};
}

bool isBoard(std::string_view board) {
  // Starts at 1 like the levels in boardOfLevel, so the text in entry 0 is not accepted as a
  // board.
  for (std::size_t i = 1; i < online::kClassicLeaderboards.size(); ++i)
    if (online::kClassicLeaderboards[i] == board) return true;
  for (std::size_t i = 1; i < online::kNewLeaderboards.size(); ++i)
    if (online::kNewLeaderboards[i] == board) return true;
  return false;
}

std::variant<Submission, Refusal> readSubmission(std::string_view text) {
  // With exceptions turned off, bad JSON comes back as a discarded value instead of a throw.
  const json body = json::parse(text, nullptr, false);
  if (body.is_discarded()) return Refusal{400, "the body is not JSON"};
  if (!body.is_object()) return Refusal{400, "the body must be a JSON object"};
  Submission s;
  std::string error;
  s.token = field(body, "token", error);
  const std::string name = field(body, "name", error);
  s.board = field(body, "board", error);
  s.version = field(body, "version", error);
  s.nonce = field(body, "nonce", error);
  const std::string seed = field(body, "seed", error);
  const std::string log = field(body, "log", error);
  const auto start = body.find("start");
  const auto claim = body.find("claim");
  if (error.empty() && (start == body.end() || !start->is_object())) error = "start must be an object";
  if (error.empty() && (claim == body.end() || !claim->is_object())) error = "claim must be an object";
  // Must return before the reads below, which dereference start and claim; either may be the end
  // iterator until here.
  if (!error.empty()) return Refusal{400, error};

  online::RunStart& st = s.start;
  // The upper bounds written out here for the int fields fit in an int, so those casts lose
  // nothing. The score may reach a million million and is kept wide.
  st.moveSpeed = static_cast<int>(whole(*start, "moveSpeed", 1000, error));
  st.lifes = static_cast<int>(whole(*start, "lifes", 1000, error));
  st.powerupChance = static_cast<int>(whole(*start, "powerupChance", 1000, error));
  st.stars = static_cast<int>(whole(*start, "stars", 1000, error));
  st.kaska = static_cast<int>(whole(*start, "kaska", online::kMaxStock, error));
  st.timer = static_cast<int>(whole(*start, "timer", online::kMaxStock, error));
  st.lopata = static_cast<int>(whole(*start, "lopata", online::kMaxStock, error));
  st.bomba = static_cast<int>(whole(*start, "bomba", online::kMaxStock, error));
  st.lifePowerUp = static_cast<int>(whole(*start, "lifePowerUp", online::kMaxStock, error));
  st.lives = static_cast<int>(whole(*start, "lives", 1000, error));
  s.waves = static_cast<int>(whole(*claim, "waves", 1000000, error));
  s.kills = static_cast<int>(whole(*claim, "kills", 100000000, error));
  s.score = whole(*claim, "score", 1000000000000LL, error);
  if (!error.empty()) return Refusal{400, error};

  if (!online::isTokenText(s.token)) return Refusal{400, "token must be 32 lower-case hex digits"};
  if (!online::isTokenText(s.nonce)) return Refusal{400, "nonce must be 32 lower-case hex digits"};
  const auto shown = online::displayName(name);
  if (!shown) return Refusal{400, "name must be 1 to 16 characters, with no control or direction characters"};
  s.name = *shown;
  if (!isBoard(s.board)) return Refusal{404, "no such leaderboard"};
  if (s.version.empty() || s.version.size() > 32) return Refusal{400, "version must be 1 to 32 characters"};
  // The range leaves out the space as well as control characters. Bytes beyond ASCII fail whether
  // char is signed, where they are negative, or unsigned, where they exceed 0x7E.
  for (char c : s.version)
    if (c < 0x21 || c > 0x7E) return Refusal{400, "version must be printable ASCII"};
  const auto [end, ec] = std::from_chars(seed.data(), seed.data() + seed.size(), s.seed);
  // Overflow and trailing characters are refused, and so are leading zeros: "0" passes, "007" does
  // not.
  if (seed.empty() || ec != std::errc{} || end != seed.data() + seed.size() || (seed.size() > 1 && seed[0] == '0'))
    return Refusal{400, "seed must be decimal digits of a 64-bit number"};
  auto bytes = online::base64Decode(log);
  if (!bytes) return Refusal{400, "log must be base64"};
  // The log is parsed here so that a malformed one never reaches the queue. It gets 422 instead of
  // 400, with the byte where parsing failed.
  auto parsed = online::parseRunLog(*bytes);
  if (auto* e = std::get_if<online::RunLogError>(&parsed))
    return Refusal{422, "run log, byte " + std::to_string(e->offset) + ": " + e->reason};
  s.log = std::move(*bytes);
  s.parsedLog = std::move(std::get<online::RunLog>(parsed));
  // Stored as JSON text written anew from the parsed object, so the sender's spacing is gone but
  // members not read above are kept.
  s.startJson = start->dump();
  return s;
}

}  // namespace server
