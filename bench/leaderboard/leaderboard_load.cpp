// The leaderboard's scale-out under load, on loopback: two API servers and two verify processes
// (one worker each) on one PostgreSQL database; 200 concurrent clients submit 10,000 runs,
// one verify process is killed (SIGKILL, with its worker) while the runs are being verified,
// and in the end every run must have exactly one verdict and every verified run be counted once
// on its board. Then rank queries on a board of 1,000,000 entries, seeded by one bulk INSERT ...
// SELECT over generate_series (not through the API). Prints p50 and p99 of a submission and of
// each kind of rank query. A benchmark, not a test: nothing here is a pass or fail on time.
//
//   bash tests/server/with_postgres.sh build/release/bench/tankwaves_leaderboard_load [--runs N]
//        [--clients N] [--entries N]
//
// Each run is a real battle verified by a real replay: the player turns to its own base and
// shoots it, a battle of a few seconds whose log does not depend on the seed, so one recording
// serves every run, each under its own token, nonce and seed (the replay of each is still whole).
#include <SDL_log.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <httplib.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <map>
#include <mutex>
#include <nlohmann/json.hpp>
#include <optional>
#include <pqxx/pqxx>
#include <random>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "engine/engine.h"
#include "engine/platform/platform_services.h"
#include "engine/store/store_folder.h"
#include "levels/builtin_levels.h"
#include "levels/classic_levels.h"
#include "online/leaderboard_ids.h"
#include "online/leaderboard_session.h"
#include "online/player_identity.h"
#include "online/run_recorder.h"
#include "scenes/class_wide_fields.h"
#include "scenes/run_replay.h"
#include "scenes/scene_registry.h"
#include "state/level_set.h"
#include "tankwaves_version.h"

namespace {

using Clock = std::chrono::steady_clock;

struct Options {
  int runs = 10000, clients = 200, entries = 1000000, rankQueries = 4000, rankClients = 8;
};

struct Battle {
  online::RunLog log;
  online::RunResult result;
};

double msSince(Clock::time_point start) {
  return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

std::string percentiles(std::vector<double> ms) {
  if (ms.empty()) return "none";
  std::sort(ms.begin(), ms.end());
  auto at = [&](double q) { return ms[std::min(ms.size() - 1, static_cast<std::size_t>(q * ms.size()))]; };
  char text[128];
  std::snprintf(text, sizeof text, "p50 %.2f ms, p99 %.2f ms (%zu)", at(0.50), at(0.99), ms.size());
  return text;
}

// The player on classic level `level` holds `towardsBase` and fires every quarter second: its
// shots open the wall of its base and hit it. Recorded with `seed`.
Battle shootOwnBase(int level, std::uint64_t seed, const std::filesystem::path& folder, const char* towardsBase) {
  scenes::resetClassWideFields();
  engine::Engine::Services services;
  services.store = engine::Store::open(folder / engine::kStoreFileName);
  services.seed = 3;
  services.language = std::make_unique<engine::FixedSystemLanguage>("English");
  engine::Engine game(std::move(services));
  scenes::registerScenes(game.scenes());
  std::optional<Battle> run;
  online::RunRecorder recorder(
      game, online::RunAds::Overlay, [&] { return seed; },
      [&](const online::RunLog& log, const online::RunResult& result) {
        run = Battle{log, result};
      });
  constexpr float kStep = 1.0f / 60.0f;
  game.loadScene(0);
  game.frame(kStep);
  game.frame(kStep);
  game.store().setInt("LevelToLoad", level);
  state::chooseLevelSet(state::BuiltinSet::Classic);
  levels::ClassicLevels::classicLevel = *levels::resolvedLevel(levels::LevelSet::Classic, level);
  game.loadScene(8);
  recorder.afterFrame();
  for (int f = 0; f < 60 * 120 && !run; ++f) {
    if (f == 30) game.input().keyDown(towardsBase);
    if (f > 30 && f % 15 == 0) game.input().keyDown("space");
    if (f > 30 && f % 15 == 1) game.input().keyUp("space");
    recorder.beforeFrame(kStep);
    game.frame(kStep);
    recorder.afterFrame();
  }
  if (!run) throw std::runtime_error("the battle at the base did not end in two minutes");
  return *run;
}

// A child tankwaves-server in a process group of its own; its first line read.
struct Child {
  pid_t pid = -1;
  std::string firstLine;
  Child(const std::vector<std::string>& options) {
    int out[2];
    if (pipe(out) != 0) throw std::runtime_error("no pipe");
    pid = fork();
    if (pid == 0) {
      setpgid(0, 0);
      prctl(PR_SET_PDEATHSIG, SIGTERM);  // no server outlives the benchmark
      dup2(out[1], STDOUT_FILENO);
      close(out[0]);
      close(out[1]);
      std::vector<std::string> args{TANKWAVES_SERVER_EXE};
      args.insert(args.end(), options.begin(), options.end());
      std::vector<char*> argv;
      argv.reserve(args.size() + 1);
      for (std::string& a : args) argv.push_back(a.data());
      argv.push_back(nullptr);
      execv(argv[0], argv.data());
      _exit(127);
    }
    setpgid(pid, pid);
    close(out[1]);
    char c = 0;
    while (read(out[0], &c, 1) == 1 && c != '\n') firstLine += c;
    close(out[0]);
  }
  int port() const {
    const auto colon = firstLine.rfind(':');
    return colon == std::string::npos ? 0 : std::atoi(firstLine.c_str() + colon + 1);
  }
  void stop(int signal = SIGTERM) {
    if (pid <= 0) return;
    kill(-pid, signal);
    waitpid(pid, nullptr, 0);
    pid = -1;
  }
  ~Child() { stop(); }
  Child(const Child&) = delete;
  Child& operator=(const Child&) = delete;
};

long long count(pqxx::connection& c, const std::string& sql, const std::string& board) {
  pqxx::read_transaction t(c);
  const pqxx::result r = t.exec_params(sql, board);
  return r[0][0].is_null() ? 0 : r[0][0].as<long long>();
}

// 1,000,000 entries (or `entries`) on `board` in one statement: kills skewed towards few, the
// score a multiple of ten near a hundred a kill, the time over thirty days: ties of kills and
// score everywhere. Every hundredth entry gets its run, so that a run's rank can be asked. Then
// the board's counts (rank_key.h) in one INSERT ... SELECT ... GROUP BY.
void seedBoard(pqxx::connection& c, const std::string& board, int entries) {
  pqxx::work t(c);
  t.exec("SET LOCAL work_mem = '256MB'");
  t.exec("SELECT setseed(0.25)");
  t.exec_params(
      "WITH s AS (SELECT i, k AS kills, k * 100 + (random() * 50)::int * 10 AS score, "
      "  1700000000000 + (random() * 2592000000)::bigint AS at_ms FROM "
      "  (SELECT i, (random() ^ 3 * 300)::int AS k FROM generate_series(1, $2::int) i) g), "
      "b AS (INSERT INTO best(board, token_hash, run_id, name, kills, score, at_ms, untimed, sort_key) "
      "  SELECT $1, encode(sha256(convert_to(lpad(to_hex(i), 32, '0'), 'UTF8')), 'hex'), md5('run' || i), "
      "  'SEEDED', kills, score, at_ms, 1, lpad(to_hex(4294967295 - kills), 8, '0') || "
      "  lpad(to_hex(281474976710655 - score), 12, '0') || lpad(to_hex(at_ms), 12, '0') FROM s) "
      "INSERT INTO runs(id, token_hash, name, board, version, nonce, seed, claimed_seed, start, waves, kills, score, "
      "  log, status, untimed, submitted_ms, verified_ms) "
      "SELECT md5('run' || i), encode(sha256(convert_to(lpad(to_hex(i), 32, '0'), 'UTF8')), 'hex'), 'SEEDED', $1, "
      "  'seeded', md5('nonce' || i), '0', '0', '{}', 0, kills, score, '\\x00', 'verified', 1, at_ms, at_ms "
      "FROM s WHERE i % 100 = 0",
      board, entries);
  t.exec_params(
      "INSERT INTO rank_counts(board, depth, prefix, n) SELECT board, d, substr(sort_key, 1, 2 * d), COUNT(*) "
      "FROM best, generate_series(1, 16) d WHERE board = $1 GROUP BY board, d, substr(sort_key, 1, 2 * d)",
      board);
  t.commit();
  pqxx::nontransaction n(c);
  n.exec("ANALYZE best; ANALYZE rank_counts; ANALYZE runs");
}

int run(const Options& o, const std::string& db) {
  SDL_LogSetAllPriority(SDL_LOG_PRIORITY_WARN);
  std::setvbuf(stdout, nullptr, _IOLBF, 0);
  const auto folder = std::filesystem::temp_directory_path() / ("tankwaves-load-" + std::to_string(getpid()));
  std::filesystem::create_directories(folder);
  struct RemovedAtTheEnd {
    std::filesystem::path folder;
    ~RemovedAtTheEnd() {
      std::error_code ec;
      std::filesystem::remove_all(folder, ec);
    }
  } scratch{folder};
  const int level = 1;
  const std::string loadBoard(online::kClassicLeaderboards[level]), rankBoard(online::kClassicLeaderboards[2]);

  // The battle, and what one verification of it costs (the replay alone, this process).
  std::filesystem::create_directories(folder / "record");
  const Battle battle = shootOwnBase(level, 1, folder / "record", "right");
  online::RunLog other = battle.log;
  other.start.seed = 0x5eed;
  std::vector<double> replays;
  for (int i = 0; i < 20; ++i) {
    const auto start = Clock::now();
    const auto outcome = scenes::replayRun(other, folder / "replay.sqlite3");
    replays.push_back(msSince(start));
    if (!outcome.failure.empty() || outcome.result != battle.result)
      throw std::runtime_error("the battle's replay under another seed differs: " + outcome.failure);
  }
  std::printf("battle: %zu frames, %.1f s of game time, %d kills; one replay: %s\n", battle.log.frames.size(),
              battle.log.gameSeconds(), battle.result.kills, percentiles(replays).c_str());

  pqxx::connection c(db);
  {
    // The tables, made by the first server of the database.
    Child probe({"--db", db, "--port", "0"});
    if (probe.port() <= 0) throw std::runtime_error("the server did not start: " + probe.firstLine);
  }
  if (count(c, "SELECT COUNT(*) FROM best WHERE board = $1", rankBoard) > 0 ||
      count(c, "SELECT COUNT(*) FROM runs WHERE board = $1", loadBoard) > 0)
    throw std::runtime_error("the boards of the load are not empty: run this on a database of its own");
  auto seedStart = Clock::now();
  seedBoard(c, rankBoard, o.entries);
  std::printf("seeded %d entries on %s by INSERT ... SELECT in %.1f s (%lld counts)\n", o.entries, rankBoard.c_str(),
              msSince(seedStart) / 1000.0, count(c, "SELECT COUNT(*) FROM rank_counts WHERE board = $1", rankBoard));

  const std::vector<std::string> serverOptions{"--db",
                                               db,
                                               "--port",
                                               "0",
                                               "--threads",
                                               "100",
                                               "--runs-per-minute",
                                               "100000",
                                               "--requests-per-minute",
                                               "1000000",
                                               "--request-seconds",
                                               "600"};
  Child first(serverOptions), second(serverOptions);
  if (first.port() <= 0 || second.port() <= 0) throw std::runtime_error("a server did not start");
  std::optional<Child> workers[2];
  for (auto& w : workers)
    w.emplace(std::vector<std::string>{"--db", db, "--verify-workers", "1", "--lease-seconds", "5"});
  const int ports[2] = {first.port(), second.port()};

  // The submissions: each client its own connection to one of the servers, and for each run a
  // token, a nonce and the seed they give.
  std::vector<double> submitMs;
  std::mutex merge;
  std::atomic<int> accepted{0}, refused{0}, unanswered{0}, clientsDone{0}, acceptedBefore{0};
  std::map<std::string, int> errors;  // of the tries that had no answer
  const auto submitStart = Clock::now();
  std::vector<std::thread> clients;
  clients.reserve(static_cast<std::size_t>(o.clients));
  for (int k = 0; k < o.clients; ++k) {
    clients.emplace_back([&, k] {
      httplib::Client http("127.0.0.1", ports[k % 2]);
      http.set_keep_alive(true);
      http.set_tcp_nodelay(true);
      http.set_read_timeout(30);
      std::vector<double> mine;
      for (int i = k; i < o.runs; i += o.clients) {
        const std::string token = online::freshToken(), nonce = online::freshToken();
        online::RunLog log = battle.log;
        log.start.seed = online::battleSeed(token, nonce);
        const std::string text = online::submissionBody(log, battle.result, token, "Load", TANKWAVES_VERSION, nonce);
        const auto start = Clock::now();
        auto res = http.Post("/v1/runs", text, "application/json");
        mine.push_back(msSince(start));
        // No answer (the connection closed under the request): sent again, as the game would;
        // a 409 then says the first one was stored after all.
        for (int again = 0; again < 3 && !res; ++again) {
          {
            std::lock_guard lock(merge);
            ++errors[httplib::to_string(res.error())];
          }
          res = http.Post("/v1/runs", text, "application/json");
          if (res && res->status == 409) ++acceptedBefore;
        }
        (!res ? unanswered : res->status == 202 ? accepted : res->status == 409 ? accepted : refused)++;
      }
      std::lock_guard lock(merge);
      submitMs.insert(submitMs.end(), mine.begin(), mine.end());
      ++clientsDone;
    });
  }
  // Mid-run, one verify process dies with its worker, at a moment the worker holds a run.
  std::string killedHolding;
  for (;;) {
    const long long done = count(c, "SELECT COUNT(*) FROM runs WHERE board = $1 AND status <> 'pending'", loadBoard);
    if (killedHolding.empty() && done >= o.runs / 3) {
      pqxx::read_transaction t(c);
      for (const pqxx::row& held : t.exec_params("SELECT id, lease_owner FROM runs WHERE board = $1 AND status = "
                                                 "'pending' AND lease_owner IS NOT NULL",
                                                 loadBoard)) {
        const std::string owner = held[1].as<std::string>();
        if (getpgid(std::atoi(owner.substr(owner.rfind(':') + 1).c_str())) != workers[1]->pid) continue;
        workers[1]->stop(SIGKILL);
        killedHolding = held[0].as<std::string>();
        std::printf("killed the verify process of worker %s (SIGKILL) after %lld verdicts, holding run %s\n",
                    owner.c_str(), done, killedHolding.c_str());
        break;
      }
    }
    if ((clientsDone == o.clients && done >= accepted) || msSince(submitStart) > 15 * 60 * 1000.0) break;
    std::this_thread::sleep_for(std::chrono::milliseconds(killedHolding.empty() && done >= o.runs / 3 ? 0 : 100));
  }
  for (std::thread& t : clients) t.join();
  const double allMs = msSince(submitStart);
  const long long verified = count(c, "SELECT COUNT(*) FROM runs WHERE board = $1 AND status = 'verified'", loadBoard);
  const long long rejected = count(c, "SELECT COUNT(*) FROM runs WHERE board = $1 AND status = 'rejected'", loadBoard);
  const long long pending = count(c, "SELECT COUNT(*) FROM runs WHERE board = $1 AND status = 'pending'", loadBoard);
  const long long retaken = count(c, "SELECT COUNT(*) FROM runs WHERE board = $1 AND attempts > 1", loadBoard);
  std::string killedRun = "none";
  if (!killedHolding.empty()) {
    pqxx::read_transaction t(c);
    const pqxx::row r = t.exec_params1("SELECT status, attempts FROM runs WHERE id = $1", killedHolding);
    killedRun = r[0].as<std::string>() + " after " + r[1].as<std::string>() + " claims";
  }
  const long long entries = count(c, "SELECT COUNT(*) FROM best WHERE board = $1", loadBoard);
  const long long counted = count(c, "SELECT SUM(n) FROM rank_counts WHERE board = $1 AND depth = 1", loadBoard);
  const long long countedDeep = count(c, "SELECT SUM(n) FROM rank_counts WHERE board = $1 AND depth = 16", loadBoard);
  std::printf("%d runs from %d clients to 2 servers: %d accepted, %d refused, %d unanswered; all verdicts in %.1f s\n",
              o.runs, o.clients, accepted.load(), refused.load(), unanswered.load(), allMs / 1000.0);
  std::printf("submission: %s\n", percentiles(submitMs).c_str());
  for (const auto& [error, times] : errors)
    std::printf("  sent again after no answer (%s): %d times\n", error.c_str(), times);
  std::printf("  of them stored the first time (409 on the second): %d\n", acceptedBefore.load());
  std::printf(
      "verdicts: %lld verified, %lld rejected, %lld pending (lost: %lld); taken again after a lease ran "
      "out: %lld\n",
      verified, rejected, pending, accepted.load() - verified - rejected, retaken);
  std::printf("the run the killed worker held: %s\n", killedRun.c_str());
  std::printf("board %s: %lld entries, counted %lld / %lld times (twice: %lld)\n", loadBoard.c_str(), entries, counted,
              countedDeep, counted - entries);

  // Rank queries on the seeded board: a player's neighbourhood (rank and four entries) and a
  // run's rank, from a few clients at once, after a check of ranks against counting.
  std::vector<long long> sample;
  sample.reserve(2000);
  std::mt19937 random(5);
  for (int i = 0; i < 2000; ++i) sample.push_back(100 * (1 + static_cast<long long>(random() % (o.entries / 100))));
  int checked = 0, equal = 0;
  for (int i = 0; i < 10; ++i, ++checked) {
    char id[64];
    std::snprintf(id, sizeof id, "run%lld", sample[static_cast<std::size_t>(i)]);
    pqxx::read_transaction t(c);
    const pqxx::result truth = t.exec_params(
        "SELECT 1 + COUNT(*) FROM best b, best m WHERE m.run_id = md5($1) AND b.board = m.board AND "
        "(b.kills > m.kills OR (b.kills = m.kills AND b.score > m.score) OR "
        "(b.kills = m.kills AND b.score = m.score AND b.at_ms < m.at_ms))",
        std::string(id));
    const pqxx::result runId = t.exec_params("SELECT md5($1)", std::string(id));
    httplib::Client http("127.0.0.1", ports[0]);
    const auto res = http.Get(("/v1/runs/" + runId[0][0].as<std::string>()).c_str());
    const auto answer = nlohmann::json::parse(res ? res->body : "{}", nullptr, false);
    equal += answer.value("rank", -1) == truth[0][0].as<int>() ? 1 : 0;
  }
  std::printf("ranks on the seeded board against counting it: %d of %d equal\n", equal, checked);
  std::vector<std::string> runIds, tokens;
  {
    pqxx::read_transaction t(c);
    for (long long i : sample) {
      char hex[40];
      std::snprintf(hex, sizeof hex, "%032llx", i);
      tokens.emplace_back(hex);
      runIds.push_back(t.exec_params("SELECT md5('run' || $1::text)", std::to_string(i))[0][0].as<std::string>());
    }
  }
  std::vector<double> aroundMs, rankMs;
  std::vector<std::thread> askers;
  askers.reserve(static_cast<std::size_t>(o.rankClients));
  for (int k = 0; k < o.rankClients; ++k) {
    askers.emplace_back([&, k] {
      httplib::Client http("127.0.0.1", ports[k % 2]);
      http.set_keep_alive(true);
      http.set_tcp_nodelay(true);
      std::vector<double> around, rank;
      for (int i = k; i < o.rankQueries; i += o.rankClients) {
        const std::size_t at = static_cast<std::size_t>(i) % sample.size();
        auto start = Clock::now();
        auto res = http.Get(("/v1/leaderboards/" + rankBoard + "?top=1&around=" + tokens[at]).c_str());
        around.push_back(msSince(start));
        if (!res || res->status != 200 || res->body.find("\"around\":[{") == std::string::npos)
          throw std::runtime_error("a neighbourhood query failed");
        start = Clock::now();
        res = http.Get(("/v1/runs/" + runIds[at]).c_str());
        rank.push_back(msSince(start));
        if (!res || res->status != 200 || res->body.find("\"rank\"") == std::string::npos)
          throw std::runtime_error("a run's rank query failed");
      }
      std::lock_guard lock(merge);
      aroundMs.insert(aroundMs.end(), around.begin(), around.end());
      rankMs.insert(rankMs.end(), rank.begin(), rank.end());
    });
  }
  for (std::thread& t : askers) t.join();
  std::printf("on %d entries, %d clients: GET /v1/leaderboards/{id}?around=TOKEN: %s\n", o.entries, o.rankClients,
              percentiles(aroundMs).c_str());
  std::printf("on %d entries, %d clients: GET /v1/runs/{id} (its rank): %s\n", o.entries, o.rankClients,
              percentiles(rankMs).c_str());
  return pending == 0 && counted == entries && countedDeep == entries && accepted == verified + rejected ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
  Options o;
  for (int i = 1; i + 1 < argc; i += 2) {
    const std::string arg = argv[i];
    const int value = std::atoi(argv[i + 1]);
    if (arg == "--runs")
      o.runs = value;
    else if (arg == "--clients")
      o.clients = value;
    else if (arg == "--entries")
      o.entries = value;
    else {
      std::cerr << "usage: tankwaves_leaderboard_load [--runs N] [--clients N] [--entries N]\n";
      return 2;
    }
  }
  const char* db = std::getenv("TANKWAVES_TEST_DB");
  if (!db || !*db) {
    std::cerr << "tankwaves_leaderboard_load: TANKWAVES_TEST_DB is not set; run it under "
                 "tests/server/with_postgres.sh\n";
    return 2;
  }
  try {
    return run(o, db);
  } catch (const std::exception& e) {
    std::cerr << "tankwaves_leaderboard_load: " << e.what() << "\n";
    return 1;
  }
}
