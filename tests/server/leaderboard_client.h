#pragma once
// What the server's tests do as a client: idle battles recorded with a given seed, their
// submission bodies, requests to a server on loopback, polling a run until it has its verdict,
// and the forged runs each server must reject with their reasons (whichever store it has).
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/socket.h>

#include <atomic>
#include <chrono>
#include <nlohmann/json.hpp>
#include <optional>
#include <thread>

#include "harness/harness.h"
#include "levels/builtin_levels.h"
#include "levels/classic_levels.h"
#include "online/leaderboard_ids.h"
#include "online/leaderboard_session.h"
#include "online/player_identity.h"
#include "online/run_recorder.h"
#include "server/server_process.h"
#include "state/level_set.h"
#include "tankwaves_version.h"

namespace testing_support {

using nlohmann::json;

struct Battle {
  online::RunLog log;
  online::RunResult result;
};

inline std::string board(int classicLevel) { return std::string(online::kClassicLeaderboards[classicLevel]); }

// An idle battle (nobody at the keys: the base falls within a minute of game time) on classic
// `level`, recorded with the seed of `token` and `nonce`, and optionally a session beside it.
inline Battle idleBattle(int level, std::uint64_t seed, online::LeaderboardSession* session = nullptr,
                         Harness* given = nullptr) {
  std::optional<Harness> own;
  Harness& h = given ? *given : own.emplace(true, 3);
  std::optional<Battle> run;
  online::RunRecorder recorder(
      h.engine(), online::RunAds::Overlay, [&] { return session ? session->seedForBattle() : seed; },
      [&](const online::RunLog& log, const online::RunResult& result) {
        run = Battle{log, result};
        if (session) session->runEnded(log, result);
      });
  h.load(0);  // the menu loads the texts
  h.step(2);
  h.store().setInt("LevelToLoad", level);
  state::chooseLevelSet(state::BuiltinSet::Classic);
  levels::ClassicLevels::classicLevel = *levels::resolvedLevel(levels::LevelSet::Classic, level);
  h.load(8);
  recorder.afterFrame();
  for (int f = 0; f < 200000 && !run; ++f) {
    if (session) session->beforeFrame();
    recorder.beforeFrame(Harness::kFrameSeconds);
    h.engine().frame(Harness::kFrameSeconds);
    recorder.afterFrame();
  }
  if (!run) throw std::runtime_error("the idle battle did not end");
  return *run;
}

inline std::string body(const Battle& run, const std::string& token, const std::string& nonce) {
  return online::submissionBody(run.log, run.result, token, "Tester", TANKWAVES_VERSION, nonce);
}

inline json post(const ServerProcess& server, const std::string& path, const std::string& text, int& status) {
  auto res = server.client()->Post(path.c_str(), text, "application/json");
  status = res ? res->status : 0;
  return res ? json::parse(res->body, nullptr, false) : json();
}

inline json get(const ServerProcess& server, const std::string& path, int& status) {
  auto res = server.client()->Get(path.c_str());
  status = res ? res->status : 0;
  return res ? json::parse(res->body, nullptr, false) : json();
}

// Polls the run until it has a verdict (30 s at most).
inline json verdict(const ServerProcess& server, const std::string& id) {
  int status = 0;
  json run;
  for (int i = 0; i < 300; ++i) {
    run = get(server, "/v1/runs/" + id, status);
    if (status == 200 && run["status"] != "pending") return run;
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
  }
  return run;
}

// Submits to `server` and waits for the verdict, asked of `askOf` (the same server unless
// given); the run's JSON, or the refusal's.
inline json submit(const ServerProcess& server, const std::string& text, const ServerProcess* askOf = nullptr) {
  int status = 0;
  json answer = post(server, "/v1/runs", text, status);
  if (status != 202) return json{{"refused", status}, {"reason", answer.value("reason", "")}};
  return verdict(askOf ? *askOf : server, answer["id"]);
}

// A claim changed by one kill, a log cut short, a log of another level, the honest run (verified
// and first on its board) and its copy, someone else's log under a new token as it is and
// reseeded, and a battle faster than real time: each submitted to `submitTo` and its verdict
// asked of `askOf`.
inline void expectForgedRunsRejectedEachWithItsReason(const ServerProcess& submitTo, const ServerProcess& askOf) {
  const std::string token = online::freshToken(), nonce = online::freshToken();
  const Battle run = idleBattle(4, online::battleSeed(token, nonce));
  auto reasonOf = [&](const std::string& text) {
    const json v = submit(submitTo, text, &askOf);
    EXPECT_EQ(v.value("status", ""), "rejected") << v.dump();
    return v.value("reason", "");
  };

  Battle claimed = run;
  claimed.result.kills += 1;
  EXPECT_EQ(reasonOf(body(claimed, token, nonce))
                .rfind("the replay gives 0 waves, 0 kills and a score of 0; the claim "
                       "was 0, 1 and 0",
                       0),
            0u);
  Battle cut = run;
  cut.log.frames.resize(cut.log.frames.size() - 30);
  EXPECT_EQ(reasonOf(body(cut, token, nonce)), "the replay: the log ends before the battle does");
  std::string otherLevel = body(run, token, nonce);
  otherLevel.replace(otherLevel.find(board(4)), board(4).size(), board(5));
  EXPECT_EQ(reasonOf(otherLevel), "the log is of another level than this board");

  // The honest run, once rejected runs left its nonce free; it is first on its board.
  const json honest = submit(submitTo, body(run, token, nonce), &askOf);
  EXPECT_EQ(honest["status"], "verified") << honest.dump();
  EXPECT_EQ(honest["rank"], 1);
  EXPECT_EQ(submit(submitTo, body(run, token, nonce), &askOf)["reason"], "this nonce was used before");

  // Someone else's log under a new token: as it is, and with the seed the new token would give.
  const std::string thief = online::freshToken(), thiefNonce = online::freshToken();
  std::string copied = body(run, thief, thiefNonce);
  EXPECT_EQ(reasonOf(copied), "the log's seed is not the one of this player's token and nonce");
  Battle reseeded = run;
  reseeded.log.start.seed = online::battleSeed(thief, thiefNonce);
  EXPECT_EQ(reasonOf(body(reseeded, thief, thiefNonce)).rfind("the replay: ", 0), 0u);

  // A battle timed from a nonce of this server, played faster than real time.
  const std::string timedToken = online::freshToken();
  int status = 0;
  const json issued = post(submitTo, "/v1/nonces", json{{"token", timedToken}}.dump(), status);
  ASSERT_EQ(status, 201);
  const std::string timedNonce = issued["nonce"];
  const Battle fast = idleBattle(6, online::battleSeed(timedToken, timedNonce));
  EXPECT_NE(reasonOf(body(fast, timedToken, timedNonce)).find("exceeds the real time since its nonce"),
            std::string::npos);
}

// A client that sends its request a byte a second to `server` (started with --threads 2 and
// --request-seconds 2): the others are served meanwhile, and it is cut off at the bound.
inline void expectAClientSendingAByteASecondToHoldNoOneUp(const ServerProcess& server) {
  const int slow = socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_in a{};
  a.sin_family = AF_INET;
  a.sin_port = htons(static_cast<std::uint16_t>(server.port()));
  a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  ASSERT_EQ(connect(slow, reinterpret_cast<sockaddr*>(&a), sizeof a), 0);
  const std::string request = "POST /v1/runs HTTP/1.1\r\nHost: x\r\nContent-Length: 40\r\n\r\n";
  std::atomic<int> sent{0};
  std::atomic<bool> cut{false};
  std::thread drip([&] {
    for (char c : request + std::string(40, 'x')) {
      if (send(slow, &c, 1, MSG_NOSIGNAL) != 1) break;
      ++sent;
      char answer[64];
      // Waits a second for the server, which answers only by closing the connection.
      timeval second{1, 0};
      setsockopt(slow, SOL_SOCKET, SO_RCVTIMEO, &second, sizeof second);
      if (recv(slow, answer, sizeof answer, 0) == 0) {
        cut = true;
        break;
      }
    }
  });
  // While it drips, the others are served.
  for (int i = 0; i < 5; ++i) {
    int status = 0;
    EXPECT_EQ(get(server, "/v1/health", status)["ok"], true);
    EXPECT_EQ(status, 200);
  }
  EXPECT_FALSE(cut);
  drip.join();  // the server cuts the connection at its bound, long before the request is whole
  close(slow);
  EXPECT_TRUE(cut);
  EXPECT_LT(sent, static_cast<int>(request.size()));
  int status = 0;
  EXPECT_EQ(get(server, "/v1/health", status)["ok"], true);
}

}  // namespace testing_support
