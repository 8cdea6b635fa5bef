// The leaderboard on PostgreSQL, against a real PostgreSQL 15 that tests/server/with_postgres.sh
// starts for this program alone (its address in TANKWAVES_TEST_DB): the board store's cases, the
// forged runs on two servers and two verify workers sharing one database, and a worker killed
// while it holds a lease, whose run is taken again once the lease ran out and counted once.
#include <gtest/gtest.h>
#include <signal.h>

#include <chrono>
#include <cstdlib>
#include <pqxx/pqxx>
#include <thread>

#include "server/board_store_cases.h"
#include "server/leaderboard_client.h"
#include "server/postgres_board_store.h"

using testing_support::ServerProcess;
using testing_support::VerifyProcess;

namespace {

// The database's address; a run without it is a mistake (this program runs under
// with_postgres.sh), so it fails rather than skips.
std::string database() {
  const char* db = std::getenv("TANKWAVES_TEST_DB");
  if (!db || !*db) {
    ADD_FAILURE() << "TANKWAVES_TEST_DB is not set: run this under tests/server/with_postgres.sh";
    return "postgresql://missing@/missing?host=/nonexistent";
  }
  return db;
}

TEST(PostgresBoardStore, RanksAndListsAsCountingTheBoard) {
  server::PostgresBoardStore store(database(), 2);
  testing_support::expectRanksAsCountingTheBoard(store);
}

TEST(PostgresBoardStore, AWorkerWhoseLeaseRanOutStoresNothing) {
  server::PostgresBoardStore store(database(), 2);
  testing_support::expectAWorkerWhoseLeaseRanOutStoresNothing(store);
}

TEST(PostgresServer, ForgedRunsAreRejectedOnTwoServersAndTwoWorkersOfOneDatabase) {
  const std::string db = database();
  const auto submitTo = ServerProcess::onDatabase(db), askOf = ServerProcess::onDatabase(db);
  VerifyProcess first(db, 1), second(db, 1);
  testing_support::expectForgedRunsRejectedEachWithItsReason(*submitTo, *askOf);
  // Both servers show the one board.
  int status = 0;
  const std::string path = "/v1/leaderboards/" + testing_support::board(4);
  const auto shown = testing_support::get(*submitTo, path, status);
  EXPECT_EQ(status, 200);
  ASSERT_EQ(shown["top"].size(), 1u) << shown.dump();
  EXPECT_EQ(shown, testing_support::get(*askOf, path, status));
}

TEST(PostgresServer, AClientSendingAByteASecondHoldsNoOneUp) {
  // The database's connections are sockets too; only the clients' are cut at the bound.
  const auto server = ServerProcess::onDatabase(database(), {"--threads", "2", "--request-seconds", "2"});
  int status = 0;
  testing_support::get(*server, "/v1/leaderboards/" + testing_support::board(1), status);
  EXPECT_EQ(status, 200);
  testing_support::expectAClientSendingAByteASecondToHoldNoOneUp(*server);
}

TEST(PostgresServer, AWorkerKilledHoldingALeaseLosesNoRunAndCountsNoneTwice) {
  const std::string db = database();
  const auto api = ServerProcess::onDatabase(db);
  // Runs of five players wait in the queue before any worker runs.
  std::vector<std::string> ids;
  for (int i = 0; i < 5; ++i) {
    const std::string token = online::freshToken(), nonce = online::freshToken();
    const auto run = testing_support::idleBattle(2, online::battleSeed(token, nonce));
    int status = 0;
    const auto answer = testing_support::post(*api, "/v1/runs", testing_support::body(run, token, nonce), status);
    ASSERT_EQ(status, 202) << answer.dump();
    ids.push_back(answer["id"]);
  }
  pqxx::connection c(db);
  VerifyProcess workers(db, 1, {"--lease-seconds", "3"});
  // The moment the worker holds a lease, it dies, with no chance to say anything.
  std::string killed;
  for (int tries = 0; tries < 3 && killed.empty(); ++tries) {
    std::string owner;
    for (int polls = 0; polls < 20000 && owner.empty(); ++polls) {
      pqxx::read_transaction t(c);
      const auto held = t.exec(
          "SELECT lease_owner FROM runs WHERE status = 'pending' AND lease_owner IS NOT NULL AND "
          "lease_until_ms > (extract(epoch from clock_timestamp()) * 1000)::bigint LIMIT 1");
      if (!held.empty())
        owner = held[0][0].as<std::string>();
      else
        std::this_thread::sleep_for(std::chrono::microseconds(500));
    }
    ASSERT_FALSE(owner.empty()) << "no worker took a run";
    ASSERT_EQ(kill(std::atoi(owner.substr(owner.rfind(':') + 1).c_str()), SIGKILL), 0) << owner;
    // Still pending under the dead worker's lease: it died holding it (else it had just finished).
    pqxx::read_transaction t(c);
    if (t.exec_params("SELECT COUNT(*) FROM runs WHERE status = 'pending' AND lease_owner = $1", owner)[0][0].as<int>())
      killed = owner;
  }
  ASSERT_FALSE(killed.empty()) << "no worker was killed holding a lease";
  for (const std::string& id : ids) EXPECT_EQ(testing_support::verdict(*api, id)["status"], "verified") << id;
  pqxx::read_transaction t(c);
  const auto retaken = t.exec_params(
      "SELECT COUNT(*) FROM runs WHERE attempts = 2 AND status = 'verified' AND lease_owner <> $1", killed);
  EXPECT_GE(retaken[0][0].as<int>(), 1) << "the run of the dead worker was taken again by another";
  const std::string board = testing_support::board(2);
  EXPECT_EQ(t.exec_params("SELECT COUNT(*) FROM best WHERE board = $1", board)[0][0].as<int>(), 5);
  EXPECT_EQ(t.exec_params("SELECT SUM(n) FROM rank_counts WHERE board = $1 AND depth = 1", board)[0][0].as<int>(), 5);
  EXPECT_EQ(t.exec_params("SELECT SUM(n) FROM rank_counts WHERE board = $1 AND depth = 16", board)[0][0].as<int>(), 5);
  int status = 0;
  const auto shown = testing_support::get(*api, "/v1/leaderboards/" + board + "?top=10", status);
  ASSERT_EQ(shown["top"].size(), 5u);
  for (int i = 0; i < 5; ++i) EXPECT_EQ(shown["top"][i]["rank"], i + 1);
}

}  // namespace
