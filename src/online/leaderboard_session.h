#pragma once
// The game's side of the leaderboard server, when one is set ("LeaderboardServer", --server):
//   - at start, the probe (PrefsCheck::GetHtmlFromUri on /v1/health) sets `Noconnection`: a server
//     that does not answer {"ok":true...} makes the game count as offline, so the free-coins
//     button and the extra-life offer are off too, as the rules tie both to that flag;
//   - once online, a nonce is asked for the next battle, and the runs kept in the store are sent;
//   - a battle on a built-in level takes its seed from the player's token and that nonce (a nonce
//     of the game's own when none is in hand: the run then counts as played offline);
//   - at its end the run is kept in the store and sent; once the server took it the leaderboard
//     panel shows "CONNECTED TO " and the host, and once it is verified "YOU MAX RANK: " and the
//     rank. A run the server refused for good is dropped with a warning in the log; one that did
//     not reach it stays for the next start.
// Requests run on the HttpWorker's thread (the page's fetch in the browser); everything else, and every answer, on the
// main thread between frames (beforeFrame).
//
// Ownership: the engine outlives the session. One session per game run.

#include <chrono>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "engine/engine.h"
#include "online/http_worker.h"
#include "online/run_log.h"
#include "online/run_recorder.h"

namespace online {

/// The body of POST /v1/runs for a battle that ended with `log` and `result` (the server's
/// submission.h reads it).
std::string submissionBody(const RunLog& log, const RunResult& result, const std::string& token,
                           const std::string& name, const std::string& version, const std::string& nonce);
/// The leaderboard identifier of the level a log was played on.
std::string boardOf(const RunStart& start);

class LeaderboardSession {
 public:
  /// `server`: the address, such as http://127.0.0.1:8080; `version`: the game's.
  LeaderboardSession(engine::Engine& engine, std::string server, std::string version,
                     std::unique_ptr<engine::HttpClient> client);

  /// The probe; then, once online, a nonce and the kept runs.
  void start();
  /// Between frames: the answers that came in, and the next poll of a run being verified.
  void beforeFrame();
  /// For the battle recorder: the seed of the battle that starts now.
  std::uint64_t seedForBattle();
  /// For the battle recorder: the battle ended with `log`.
  void runEnded(const RunLog& log, const RunResult& result);
  /// Waits, at most `most`, for the requests under way to be answered (at the end of the run).
  /// The browser cannot wait (its answers come between frames): a run still unsent stays in
  /// the store for the next start.
  void finish(std::chrono::milliseconds most);
  /// True while requests are under way or a run waits for its verdict: the browser's loop keeps
  /// running its frames then, so that the polls go out and the panel hears the answers.
  bool busy() const { return !worker_.idle() || !pollId_.empty(); }

  /// The host and port of the server, as the panel shows it.
  const std::string& host() const { return host_; }
  /// The nonce of the battle being played (or last played).
  const std::string& battleNonce() const { return battleNonce_; }
  /// True once the probe found the server.
  bool online() const { return online_; }

 private:
  std::string token();
  void askNonce();
  void sendQueued();
  void send(int slot);
  void poll();
  void showOnPanel();

  engine::Engine& engine_;
  std::string server_, host_, version_;
  HttpWorker worker_;
  bool online_ = false;
  std::optional<std::string> nonce_;  // the server's nonce for the next battle
  std::chrono::steady_clock::time_point nonceAt_;
  bool askingNonce_ = false;
  std::string battleNonce_;   // the nonce of the battle being played
  std::vector<int> sending_;  // queue slots whose submission is under way
  // The last run the server took: polled until it has a verdict.
  std::string pollId_;
  int polls_ = 0;
  bool polling_ = false;
  std::chrono::steady_clock::time_point nextPoll_;
  std::string shownHost_;
  int shownRank_ = 0;
};

}  // namespace online
