#include "server/verify_run.h"

#include <nlohmann/json.hpp>

#include <cstdio>

#include "online/run_log.h"
#include "scenes/run_replay.h"
#include "server/submission.h"

namespace server {

namespace {

std::string seconds(double s) {
  char text[32];
  std::snprintf(text, sizeof text, "%.1f", s);
  return text;
}

bool sameStart(const std::string& submitted, const online::RunStart& s) {
  const nlohmann::json j = nlohmann::json::parse(submitted, nullptr, false);
  if (!j.is_object()) return false;
  const nlohmann::json fromLog = {{"moveSpeed", s.moveSpeed}, {"lifes", s.lifes}, {"powerupChance", s.powerupChance},
                                  {"stars", s.stars},         {"kaska", s.kaska}, {"timer", s.timer},
                                  {"lopata", s.lopata},       {"bomba", s.bomba}, {"lifePowerUp", s.lifePowerUp},
                                  {"lives", s.lives}};
  for (const auto& [key, value] : fromLog.items())
    if (!j.contains(key) || j[key] != value) return false;
  return true;
}

}  // namespace

Verdict verifyRun(const PendingRun& pending, const std::string& serverVersion,
                  const std::filesystem::path& replayStore) {
  const NewRun& run = pending.run;
  Verdict v;
  if (run.version != serverVersion)
    return {false, "made with game version " + run.version + "; this server verifies version " + serverVersion};
  auto parsed = online::parseRunLog(run.log);
  if (auto* e = std::get_if<online::RunLogError>(&parsed))
    return {false, "run log, byte " + std::to_string(e->offset) + ": " + e->reason};
  const online::RunLog& log = std::get<online::RunLog>(parsed);
  if (log.start.seed != run.seed || run.claimedSeed != run.seed)
    return {false, "the log's seed is not the one of this player's token and nonce"};
  if (boardOfLevel(log.start.set, log.start.level) != run.board)
    return {false, "the log is of another level than this board"};
  if (!sameStart(run.startJson, log.start)) return {false, "the starting state differs from the log's"};
  if (pending.nonceOwner) {
    if (*pending.nonceOwner != run.tokenHash) return {false, "the nonce was issued to another player"};
    const double real = static_cast<double>(run.submittedMs - pending.nonceIssuedMs) / 1000.0;
    const double game = log.gameSeconds();
    if (game > real * kGameTimeAllowance)
      return {false, "the battle's game time (" + seconds(game) + " s) exceeds the real time since its nonce (" +
                         seconds(real) + " s) by more than 5%"};
  } else {
    v.untimed = true;
  }
  const scenes::ReplayOutcome outcome = scenes::replayRun(log, replayStore);
  if (!outcome.failure.empty()) return {false, "the replay: " + outcome.failure};
  const online::RunResult& r = outcome.result;
  if (r.waves != run.waves || r.kills != run.kills || r.score != run.score)
    return {false, "the replay gives " + std::to_string(r.waves) + " waves, " + std::to_string(r.kills) +
                       " kills and a score of " + std::to_string(r.score) + "; the claim was " +
                       std::to_string(run.waves) + ", " + std::to_string(run.kills) + " and " +
                       std::to_string(run.score)};
  v.verified = true;
  return v;
}

}  // namespace server
