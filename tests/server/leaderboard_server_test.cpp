// tankwaves-server on a free loopback port: a game with --server gets its battle verified and
// ranked first, the panel shows the connection and the rank, forged runs are rejected each with
// its reason, bad input is a 4xx with a JSON reason and never a 5xx, a slow client holds no one
// up, and the rate limits hold. Every request goes to 127.0.0.1, each loop is bounded.
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/socket.h>

#include <atomic>
#include <chrono>
#include <fstream>
#include <nlohmann/json.hpp>
#include <random>
#include <thread>

#include "app/run_process.h"
#include "autoplay/autoplay.h"
#include "battle/level_manager.h"
#include "engine/scripts/ui_dump.h"
#include "engine/ui/ui_button.h"
#include "engine/ui/ui_focus_navigator.h"
#include "engine/ui/ui_label.h"
#include "harness/harness.h"
#include "levels/builtin_levels.h"
#include "levels/classic_levels.h"
#include "online/leaderboard_ids.h"
#include "online/leaderboard_session.h"
#include "online/online_keys.h"
#include "online/player_identity.h"
#include "online/run_recorder.h"
#include "scenes/class_wide_fields.h"
#include "scenes/watch_best_run.h"
#include "server/leaderboard_client.h"
#include "server/server_process.h"
#include "state/level_set.h"
#include "tankwaves_version.h"

using nlohmann::json;
using testing_support::Battle;
using testing_support::board;
using testing_support::body;
using testing_support::get;
using testing_support::Harness;
using testing_support::idleBattle;
using testing_support::post;
using testing_support::ServerProcess;
using testing_support::verdict;

namespace {

// Gives the value of a string entry in a --dump-store text, where an entry reads as key, tab,
// "string", tab, value. A missing key and an empty value both come back as an empty string, so the
// callers compare with "" to tell whether a run is queued.
std::string storedValue(const std::string& dump, const std::string& key) {
  const std::size_t at = dump.find(key + "\tstring\t");
  if (at == std::string::npos) return {};
  // The 8 is the length of "\tstring\t": for QueuedRun1, ten characters long and found at 0, the
  // value starts at 18.
  const std::size_t start = at + key.size() + 8;
  // With no newline after the value, find gives npos and the count stays past the end of the text,
  // so substr takes the rest of it.
  return dump.substr(start, dump.find('\n', start) - start);
}

}  // namespace

TEST(LeaderboardServer, AGameWithTheServerGetsItsBattleVerifiedAndRankedFirst) {
  // Both runs of the game below use this folder as their data directory, which is how the second
  // finds the run and the token that the first left.
  testing_support::TempFolder game;
  const std::string script = (game.path() / "battle.txt").string();
  {
    // The stream is a temporary, closed at the end of this statement, so the script is whole on
    // disk before the game starts. The last wait is long enough for the idle battle to be lost.
    std::ofstream(script) << "wait 2\nclick PLAY GAMES\nwait 20\nclick PLAY CLASSIC LEVELS\nwait 20\n"
                             "click #Level1\nwait 40000\n";
  }
  // No server answers at first (nothing listens on port 1): the battle is played offline and its
  // run kept in the store.
  const std::string data = (game.path() / "store").string();
  auto first = testing_support::runProcess(
      TANKWAVES_EXE, {"--headless", "--data-dir", data, "--seed", "3", "--server", "http://127.0.0.1:1", "--replay",
                      script, "--dump-store", "--dump-ui"});
  ASSERT_EQ(first.exitCode, 0) << first.err;
  EXPECT_NE(storedValue(first.out, "QueuedRun1"), "");
  const std::string token = storedValue(first.out, "PlayerToken");
  // Stops the test here if the token is malformed, as it goes into the board's query below.
  ASSERT_TRUE(online::isTokenText(token));
  // The rank's line shows (its place is the battle screen's layout), saying there is no internet.
  const auto rank = first.out.find("Canvas/Leaderboard/TextRankScore/RankText\tlabel\t1\t1\t");
  ASSERT_NE(rank, std::string::npos);
  const std::string rankLine = first.out.substr(rank, first.out.find('\n', rank) - rank);
  // The label's text is the last tab-separated field of its line in the UI dump.
  EXPECT_EQ(rankLine.substr(rankLine.rfind('\t') + 1), "NO INTERNET");

  // With a server set and up, the next start sends it: verified, first on the board, untimed.
  ServerProcess server;
  auto second = testing_support::runProcess(TANKWAVES_EXE, {"--headless", "--data-dir", data, "--frames", "30",
                                                            "--server", server.address(), "--dump-store"});
  ASSERT_EQ(second.exitCode, 0) << second.err;
  // The queue is empty again once the run has been handed over; the same key held text after the
  // first run.
  EXPECT_EQ(storedValue(second.out, "QueuedRun1"), "");
  int status = 0;
  json boardAnswer;
  // Handing the run over does not wait for its verdict, so the board is polled until it lists the
  // run: 300 tries 100 ms apart, about 30 s.
  for (int i = 0; i < 300; ++i) {
    boardAnswer = get(server, "/v1/leaderboards/" + board(1) + "?around=" + token, status);
    if (status == 200 && !boardAnswer["top"].empty()) break;
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
  }
  // An assertion rather than an expectation, because the lines below index the first row.
  ASSERT_EQ(boardAnswer["top"].size(), 1u) << boardAnswer.dump();
  EXPECT_EQ(boardAnswer["top"][0]["rank"], 1);
  EXPECT_EQ(boardAnswer["top"][0]["name"], "PLAYER");
  // The battle was played with no server to give it a nonce, so there is no start time to hold it
  // against.
  EXPECT_EQ(boardAnswer["top"][0]["untimed"], true);
  // The rows around this player begin with the same run, as it is the board's single one.
  EXPECT_EQ(boardAnswer["around"][0]["run"], boardAnswer["top"][0]["run"]);
  const json run = verdict(server, boardAnswer["top"][0]["run"]);
  EXPECT_EQ(run["status"], "verified");
  EXPECT_EQ(run["rank"], 1);
  json log = get(server, "/v1/runs/" + run["id"].get<std::string>() + "/log", status);
  EXPECT_EQ(status, 200);
  EXPECT_FALSE(log.value("log", "").empty());
}

TEST(LeaderboardServer, ThePanelShowsTheServerAndTheRank) {
  ServerProcess server;
  Harness h(true, 3);
  // Built on the harness's engine and the server's address, so it is declared after both and
  // destroyed before them.
  online::LeaderboardSession session(h.engine(), server.address(), TANKWAVES_VERSION, engine::makeSystemHttpClient());
  session.start();
  // The seed 0 goes unused: with a session given, idleBattle takes the seed from it and reports
  // the end of the run to it. Passing the harness keeps the game-over screen alive for the checks
  // below.
  idleBattle(2, 0, &session, &h);
  // A missing object or one without a label reads as "?", which matches no expected text, so the
  // wait below goes on instead of failing on a null.
  auto label = [&](const char* name) {
    engine::Object* o = h.world().find(name);
    return o && o->get<engine::UiLabel>() ? o->get<engine::UiLabel>()->text : std::string("?");
  };
  // The server verifies in real time, so each turn sleeps 20 ms, lets the session take in what has
  // come and steps the game: 1500 turns are at least 30 s.
  for (int i = 0; i < 1500 && label("RankText") != "YOU MAX RANK: 1"; ++i) {
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
    session.beforeFrame();
    h.step();
  }
  EXPECT_EQ(label("Conected"), "CONNECTED TO 127.0.0.1:" + std::to_string(server.port()));
  EXPECT_EQ(label("RankText"), "YOU MAX RANK: 1");
  EXPECT_TRUE(session.online());
}

TEST(LeaderboardServer, ForgedRunsAreRejectedEachWithItsReason) {
  ServerProcess server;
  testing_support::expectForgedRunsRejectedEachWithItsReason(server, server);
}

TEST(LeaderboardServer, BadInputIsA4xxWithAReason) {
  ServerProcess server;
  const std::string token = online::freshToken(), nonce = online::freshToken();
  // A real run with a matching seed, so that a refusal below comes from the one thing a case
  // changes.
  const Battle run = idleBattle(1, online::battleSeed(token, nonce));
  const json good = json::parse(body(run, token, nonce));
  // Each case edits its own copy of the good body, so no change carries over to the next.
  auto changed = [&](auto change) {
    json j = good;
    change(j);
    return j.dump();
  };
  struct Case {
    std::string body;
    int status;
    const char* reason;
  };
  // A malformed field is a 400, an unknown board a 404, and a log that is proper base64 but cannot
  // be unpacked a 422. The last body is (1 << 20) + 1 = 1,048,577 bytes, one more than allowed.
  const Case cases[] = {
      {"{not json", 400, "the body is not JSON"},
      {"[1,2]", 400, "the body must be a JSON object"},
      {changed([](json& j) { j["token"] = 5; }), 400, "token must be a string"},
      {changed([](json& j) { j.erase("log"); }), 400, "log must be a string"},
      {changed([](json& j) { j["claim"]["kills"] = "many"; }), 400, "kills must be a whole number"},
      {changed([](json& j) { j["claim"]["score"] = -1; }), 400, "score is out of range"},
      {changed([](json& j) { j["start"] = 1; }), 400, "start must be an object"},
      {changed([](json& j) { j["token"] = "ABCDEF0123456789ABCDEF0123456789"; }), 400,
       "token must be 32 lower-case hex digits"},
      {changed([](json& j) { j["name"] = "a\u202Eb"; }), 400,
       "name must be 1 to 16 characters, with no control or direction characters"},
      {changed([](json& j) { j["board"] = "NOSUCHBOARD0000000"; }), 404, "no such leaderboard"},
      {changed([](json& j) { j["seed"] = "0x10"; }), 400, "seed must be decimal digits of a 64-bit number"},
      {changed([](json& j) { j["log"] = "not base64!"; }), 400, "log must be base64"},
      {changed([](json& j) { j["log"] = "VFdSTAE="; }), 422, "run log, byte 0: packing: literal bytes cut short"},
      {std::string((1u << 20) + 1, ' '), 413, "the body is larger than 1 MB"},
  };
  for (const Case& c : cases) {
    int status = 0;
    const json answer = post(server, "/v1/runs", c.body, status);
    EXPECT_EQ(status, c.status) << c.reason;
    // value() throws on JSON that is not an object, so an answer in plain text fails the test too.
    EXPECT_EQ(answer.value("reason", ""), c.reason);
  }
  const char* unknown[][2] = {{"/v1/runs/0123456789abcdef0123456789abcdef", "no such run"},
                              {"/v1/runs/x/log", "no verified run with this id"},
                              {"/v1/leaderboards/nope", "no such leaderboard"},
                              {"/v2/anything", "no such resource"}};
  for (const auto& [path, reason] : unknown) {
    int status = 0;
    EXPECT_EQ(get(server, path, status).value("reason", ""), reason);
    EXPECT_EQ(status, 404) << path;
  }
  int status = 0;
  // Zero is the nearest value below the allowed range.
  EXPECT_EQ(get(server, "/v1/leaderboards/" + board(1) + "?top=0", status)["reason"],
            "top must be a whole number from 1 to 100");
  EXPECT_EQ(status, 400);
  EXPECT_EQ(get(server, "/v1/leaderboards/" + board(1) + "?around=me", status)["reason"],
            "around must be a player token");
}

TEST(LeaderboardServer, FuzzedRequestsGetNoServerError) {
  // The limits are raised far above the 300 rounds: a 429 has a reason and is below 500, so under
  // the usual limits refused requests could pass without reaching the code meant to be tried.
  ServerProcess server({"--requests-per-minute", "100000", "--runs-per-minute", "100000"});
  const std::string token = online::freshToken(), nonce = online::freshToken();
  const std::string good = body(idleBattle(1, online::battleSeed(token, nonce)), token, nonce);
  // A fixed seed gives the same sequence of draws on each run, though the token and nonce inside
  // the text are fresh.
  std::mt19937 random(24);
  const std::string paths[] = {"/v1/runs", "/v1/nonces", "/v1/runs/" + token,
                               "/v1/leaderboards/" + board(3) + "?top=", "/v1/health"};
  for (int round = 0; round < 300; ++round) {
    std::string text = good;
    const int edits = 1 + static_cast<int>(random() % 6);
    // Erasing or cutting can leave nothing, and the remainder by a size of zero below would be
    // undefined, so the edits stop at an empty text.
    for (int e = 0; e < edits && !text.empty(); ++e) {
      const std::size_t at = random() % text.size();
      switch (random() % 4) {
        case 0: text[at] = static_cast<char>(random()); break;
        case 1: text.erase(at, 1 + random() % 40); break;
        // Inserts one to eight copies of one character that matters to JSON. The literal holds ten
        // characters, so index 10 picks its closing NUL, which is tried as well.
        case 2: text.insert(at, std::string(1 + random() % 8, "{[\"\\:,0-9e"[random() % 11])); break;
        case 3: text.resize(at); break;
      }
    }
    const std::string& path = paths[random() % std::size(paths)];
    auto c = server.client();
    // Paths with a query, the health check and a run's own path are fetched with GET; /v1/runs and
    // /v1/nonces get the edited text as a POST. The path ending in "=" takes the first 8 bytes of
    // that text as its value, cut at a NUL by c_str().
    auto res = path.find('?') != std::string::npos || path == "/v1/health" || path.find("/runs/") != std::string::npos
                   ? c->Get((path + (path.back() == '=' ? text.substr(0, 8) : "")).c_str())
                   : c->Post(path.c_str(), text, "application/json");
    if (!res) continue;  // a path httplib refused to send
    ASSERT_LT(res->status, 500) << path << "\n" << text.substr(0, 300);
    // Parsing without exceptions turns bad JSON into a discarded value, which is not an object and
    // so fails the next check.
    const json answer = json::parse(res->body, nullptr, false);
    ASSERT_TRUE(answer.is_object()) << res->body.substr(0, 200);
    if (res->status >= 400) {
      EXPECT_TRUE(answer.contains("reason")) << res->body;
    }
  }
  EXPECT_TRUE(server.alive());
}

TEST(LeaderboardServer, AClientSendingAByteASecondHoldsNoOneUp) {
  // The helper counts on these options: at a byte a second its request would take close to a
  // minute, and it expects to be cut off before the headers are whole.
  ServerProcess server({"--threads", "2", "--request-seconds", "2"});
  testing_support::expectAClientSendingAByteASecondToHoldNoOneUp(server);
}

TEST(LeaderboardServer, RateLimitsAnswer429WithAReason) {
  {
    // Health checks count towards the limit too: five pass and the sixth is refused. The block
    // ends this server before the next one starts.
    ServerProcess server({"--requests-per-minute", "5"});
    int status = 0;
    for (int i = 0; i < 5; ++i) {
      get(server, "/v1/health", status);
      EXPECT_EQ(status, 200);
    }
    EXPECT_EQ(get(server, "/v1/health", status)["reason"], "too many requests from this address in a minute");
    EXPECT_EQ(status, 429);
  }
  ServerProcess server({"--runs-per-minute", "1"});
  const std::string token = online::freshToken();
  // The seed 7 belongs to no token, which does not matter here: the test looks at whether a run is
  // accepted for checking, not at its verdict.
  const Battle run = idleBattle(1, 7);
  int status = 0;
  post(server, "/v1/runs", body(run, token, online::freshToken()), status);
  EXPECT_EQ(status, 202);
  // The same player with a fresh nonce, so the refusal comes from the limit and not from a nonce
  // used twice.
  EXPECT_EQ(post(server, "/v1/runs", body(run, token, online::freshToken()), status)["reason"],
            "too many runs from this player a minute");
  EXPECT_EQ(status, 429);
}

namespace {

// A battle the bot plays on classic `level` beside a session, recorded and sent as a player's.
Battle botBattle(Harness& h, online::LeaderboardSession& session, int level) {
  // Filled when the recorder reports the end of the battle, which is also what ends the loop
  // below.
  std::optional<Battle> run;
  autoplay::Autoplay bot;
  online::RunRecorder recorder(
      h.engine(), online::RunAds::Overlay, [&] { return session.seedForBattle(); },
      [&](const online::RunLog& log, const online::RunResult& result) {
        run = Battle{log, result};
        session.runEnded(log, result);
      });
  // The bot's clicks are passed on to the recorder, so that they are part of the recorded run.
  bot.onClick = [&recorder](const std::string& name) { recorder.clicked(name); };
  h.load(0);
  h.step(2);
  // The level and its set are chosen before scene 8 is loaded, as the battle is built from them.
  h.store().setInt("LevelToLoad", level);
  state::chooseLevelSet(state::BuiltinSet::Classic);
  levels::ClassicLevels::classicLevel = *levels::resolvedLevel(levels::LevelSet::Classic, level);
  h.load(8);
  recorder.afterFrame();
  for (int f = 0; f < 200000 && !run; ++f) {
    session.beforeFrame();
    // The bot acts before the recorder's beforeFrame, and the engine's frame follows both, so what
    // is recorded for a frame includes what the bot did for it.
    bot.beforeFrame(h.engine());
    recorder.beforeFrame(Harness::kFrameSeconds);
    h.engine().frame(Harness::kFrameSeconds);
    recorder.afterFrame();
  }
  if (!run) throw std::runtime_error("the bot's battle did not end");
  return *run;
}

std::string labelText(Harness& h, const char* name) {
  engine::Object* o = h.world().find(name);
  return o && o->get<engine::UiLabel>() ? o->get<engine::UiLabel>()->text : std::string("?");
}

}  // namespace

// WATCH on the game-over screen of a level battle: the board's best run, fetched from the server,
// plays in the side world under its player's name exactly as it was played, with the mouse, a
// finger and keys alone (a controller's d-pad and A are those keys); any press ends it, early or
// at its end, and the player's store, class-wide fields, random numbers and game-over screen are
// as they were.
TEST(LeaderboardServer, WatchPlaysTheBestRunAndLeavesNoTrace) {
  ServerProcess server;
  Harness h(true, 5);
  // Set before the battle, since the run is sent under this name and the banner must show it
  // later.
  h.store().setString("PlayerDisplayName", "Ada");
  online::LeaderboardSession session(h.engine(), server.address(), TANKWAVES_VERSION, engine::makeSystemHttpClient());
  session.start();
  const Battle played = botBattle(h, session, 1);
  // An idle battle ends with no kills and no score, so comparing results at the end of the watch
  // would prove little; the bot's battle gives it something to compare.
  ASSERT_GT(played.result.kills, 0) << "a battle worth watching";
  // Steps the session and the game in real time until the condition holds, for at least 30 s, and
  // returns whether it does at the end.
  auto waitFor = [&](const std::function<bool()>& done) {
    for (int i = 0; i < 1500 && !done(); ++i) {
      std::this_thread::sleep_for(std::chrono::milliseconds(20));
      session.beforeFrame();
      h.step();
    }
    return done();
  };
  auto watchShown = [&] {
    engine::Object* watch = h.world().find("WatchButton");
    return watch && watch->activeInHierarchy();
  };
  // Rank 1 on a new server means the board's best run is the one just played, so its own log and
  // result can serve as the measure below.
  ASSERT_TRUE(waitFor([&] { return labelText(h, "RankText") == "YOU MAX RANK: 1" && watchShown(); }));
  auto* button = h.world().find("WatchButton");
  ASSERT_NE(button, nullptr);
  // This pointer and the button's are kept through all four cases, so the player's world must
  // outlive each watch with its objects in place.
  auto* watcher = h.find<scenes::WatchBestRun>();
  ASSERT_NE(watcher, nullptr);

  struct Case {
    const char* how;
    bool toTheEnd;  // or left after 100 frames
  };
  // The cases share one harness, so each starts from what the last watch left behind.
  const Case cases[] = {{"mouse", true}, {"finger", false}, {"keys", true}, {"keys", false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.how) + (c.toTheEnd ? ", to the end" : ", left early"));
    // These copies are taken before the press, so the wait for the log must leave no trace either,
    // not just the watch itself.
    const auto storeBefore = h.store().entries();
    const scenes::ClassWideSnapshot fieldsBefore = scenes::ClassWideSnapshot::take();
    // A copy of the generator, not a reference: drawing from it later does not move the engine's
    // own.
    engine::Random randomBefore = h.engine().random();
    const int watchedBefore = watcher->watched();
    engine::Input& input = h.engine().input();
    const engine::Vec2 centre = engine::findControlByName(h.world(), "WatchButton")->centre;
    if (std::string(c.how) == "mouse") {
      input.mouseClick(centre);
      h.step();
    } else if (std::string(c.how) == "finger") {
      // The finger goes down and up in separate frames under the same id, 7, so the game sees a
      // whole tap.
      input.touchDown(7, centre);
      h.step();
      input.touchUp(7);
      h.step();
    } else {
      auto* navigator = h.find<engine::FocusNavigator>();
      // Each press spans two frames, down and then up, so that the next counts as a new one. Eight
      // tries bound the loop, and the assertion after it tells whether the focus got there.
      for (int i = 0; i < 8 && navigator->focused() != button->get<engine::UiButton>(); ++i) {
        input.keyDown("up");  // WATCH stands over the game-over screen's buttons
        h.step();
        input.keyUp("up");
        h.step();
      }
      ASSERT_EQ(navigator->focused(), button->get<engine::UiButton>()) << "the keys reach WATCH";
      input.keyDown("return");
      h.step();
      input.keyUp("return");
      h.step();
    }
    ASSERT_TRUE(waitFor([&] { return h.engine().inSideWorld(); })) << "the log came and the watch began";
    auto* watched = h.find<scenes::WatchedRun>();
    ASSERT_NE(watched, nullptr);
    EXPECT_EQ(watched->banner()->text, "BEST RUN: Ada");
    // Counted in frames of the watched run: the whole length of the recorded log, or 100 to leave
    // it midway.
    const std::size_t frames = c.toTheEnd ? played.log.frames.size() : 100;
    while (watched->framesPlayed() < frames) h.step();
    if (c.toTheEnd) {
      // The watched battle came to what the run came to, and ended with its last frame.
      EXPECT_EQ(online::currentBattleResult(played.log.start.score), played.result);
      // The cast gives null unless the current battle is run by a LevelManager, as a level
      // battle's is.
      auto* battle = dynamic_cast<battle::LevelManager*>(actors::BattleController::current.get());
      ASSERT_NE(battle, nullptr);
      EXPECT_TRUE(battle->freezesTime());
      h.step(30);  // it stands at its end until a press
      EXPECT_TRUE(h.engine().inSideWorld());
    }
    // Space ends the watch in all the cases, however it was begun, and a single step is enough to
    // be back in the player's world.
    input.keyDown("space");
    h.step();
    input.keyUp("space");
    EXPECT_FALSE(h.engine().inSideWorld());
    // The key's release and a few frames pass in the player's world before the comparison, so a
    // late change would show as well.
    h.step(3);
    EXPECT_EQ(watcher->watched(), watchedBefore + 1);
    EXPECT_FALSE(watcher->watching());
    EXPECT_EQ(h.store().entries(), storeBefore);
    EXPECT_TRUE(scenes::ClassWideSnapshot::take() == fieldsBefore);
    // Four equal draws from so wide a range are next to impossible by chance. They move the
    // engine's generator on, which does no harm as the next case takes a new copy.
    for (int i = 0; i < 4; ++i)
      EXPECT_EQ(h.engine().random().intInclusive(0, 1 << 30), randomBefore.intInclusive(0, 1 << 30));
    EXPECT_TRUE(h.world().find("gameoverScreen")->activeInHierarchy()) << "back where the player was";
    // The button must be showing again, as the next case presses it.
    EXPECT_TRUE(watchShown());
  }
}
