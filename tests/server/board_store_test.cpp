// The SQLite board store through the one interface the API speaks (the same cases run against
// PostgreSQL in tests/server/postgres/), a file of a server from before the board's counts, and
// the PostgreSQL address kept secret: masked wherever the server shows it.
#include <gtest/gtest.h>
#include <sqlite3.h>

#include "app/run_process.h"
#include "harness/temp_folder.h"
#include "server/board_store_cases.h"
#include "server/connection_string.h"
#include "server/rank_key.h"
#include "server/sqlite_board_store.h"

namespace {

TEST(SqliteBoardStore, RanksAndListsAsCountingTheBoard) {
  testing_support::TempFolder folder;
  server::SqliteBoardStore store(folder.path() / "board.sqlite3");
  testing_support::expectRanksAsCountingTheBoard(store);
}

TEST(SqliteBoardStore, AWorkerWhoseLeaseRanOutStoresNothing) {
  testing_support::TempFolder folder;
  server::SqliteBoardStore store(folder.path() / "board.sqlite3");
  testing_support::expectAWorkerWhoseLeaseRanOutStoresNothing(store);
}

TEST(SqliteBoardStore, AFileFromBeforeTheCountsIsCountedOnceAtOpen) {
  testing_support::TempFolder folder;
  const auto file = folder.path() / "board.sqlite3";
  sqlite3* db = nullptr;
  ASSERT_EQ(sqlite3_open(file.c_str(), &db), SQLITE_OK);
  // The tables as the server wrote them before runs had leases and entries keys.
  const char* older = R"sql(
    CREATE TABLE runs(id TEXT PRIMARY KEY, token_hash TEXT NOT NULL, name TEXT NOT NULL, board TEXT NOT NULL,
      version TEXT NOT NULL, nonce TEXT NOT NULL, seed TEXT NOT NULL, claimed_seed TEXT NOT NULL,
      start TEXT NOT NULL, waves INTEGER NOT NULL, kills INTEGER NOT NULL, score INTEGER NOT NULL,
      log BLOB NOT NULL, status TEXT NOT NULL, reason TEXT NOT NULL DEFAULT '',
      untimed INTEGER NOT NULL DEFAULT 0, submitted_ms INTEGER NOT NULL, verified_ms INTEGER);
    CREATE TABLE best(board TEXT NOT NULL, token_hash TEXT NOT NULL, run_id TEXT NOT NULL, name TEXT NOT NULL,
      kills INTEGER NOT NULL, score INTEGER NOT NULL, at_ms INTEGER NOT NULL, untimed INTEGER NOT NULL,
      PRIMARY KEY(board, token_hash));
    CREATE INDEX best_rank ON best(board, kills DESC, score DESC, at_ms);
    INSERT INTO runs VALUES('r1', 'a', 'A', 'B', 'v', 'n1', '1', '1', '{}', 0, 2, 50, x'00', 'verified', '', 0, 10, 11);
    INSERT INTO runs VALUES('r2', 'b', 'B', 'B', 'v', 'n2', '1', '1', '{}', 0, 5, 10, x'00', 'verified', '', 0, 20, 21);
    INSERT INTO runs VALUES('r3', 'c', 'C', 'B', 'v', 'n3', '1', '1', '{}', 0, 2, 50, x'00', 'verified', '', 0, 5, 6);
    INSERT INTO runs VALUES('r4', 'd', 'D', 'B', 'v', 'n4', '1', '1', '{}', 0, 0, 0, x'00', 'pending', '', 0, 30, NULL);
    INSERT INTO best VALUES('B', 'a', 'r1', 'A', 2, 50, 10, 0);
    INSERT INTO best VALUES('B', 'b', 'r2', 'B', 5, 10, 20, 0);
    INSERT INTO best VALUES('B', 'c', 'r3', 'C', 2, 50, 5, 0);
  )sql";
  ASSERT_EQ(sqlite3_exec(db, older, nullptr, nullptr, nullptr), SQLITE_OK);
  sqlite3_close(db);
  for (int open = 0; open < 2; ++open) {  // the second open counts nothing again
    server::SqliteBoardStore store(file);
    EXPECT_EQ(store.run("r2")->rank, 1);
    EXPECT_EQ(store.run("r3")->rank, 2);
    EXPECT_EQ(store.run("r1")->rank, 3);
    const auto around = store.around("B", "a", 2);
    ASSERT_EQ(around.size(), 3u);
    EXPECT_EQ(around[2].run, "r1");
    EXPECT_EQ(around[2].rank, 3);
  }
  {
    // The pending run of before is in the queue.
    server::SqliteBoardStore store(file);
    const auto pending = store.claimRun("w", 60000);
    ASSERT_TRUE(pending);
    EXPECT_EQ(pending->run.id, "r4");
  }
  // The next server on the file does not wait for the lease of the one that ended.
  server::SqliteBoardStore next(file);
  const auto again = next.claimRun("w2", 60000);
  ASSERT_TRUE(again);
  EXPECT_EQ(again->run.id, "r4");
}

TEST(RankKey, OrdersAsTheBoardAndItsRangesCountWhatIsBefore) {
  // More kills first, then more score, then the earlier run.
  EXPECT_LT(server::rankKey(5, 0, 9), server::rankKey(4, 999, 1));
  EXPECT_LT(server::rankKey(4, 10, 9), server::rankKey(4, 9, 1));
  EXPECT_LT(server::rankKey(4, 10, 1), server::rankKey(4, 10, 2));
  EXPECT_EQ(server::rankKey(4, 10, 2).size(), 32u);
  // A key's ranges hold exactly the keys before it, each in one range.
  const std::vector<std::string> keys{server::rankKey(0, 0, 0), server::rankKey(3, 7, 100), server::rankKey(3, 7, 101),
                                      server::rankKey(3, 8, 50), server::rankKey(100000000, 1000000000000LL, 1)};
  for (const std::string& key : keys) {
    for (const std::string& other : keys) {
      int in = 0;
      for (const server::RankRange& r : server::rankRanges(key)) {
        const std::string prefix = other.substr(0, 2 * static_cast<std::size_t>(r.depth));
        in += prefix >= r.lo && prefix < r.hi ? 1 : 0;
      }
      EXPECT_EQ(in, other < key ? 1 : 0) << key << " " << other;
    }
  }
  // A change of key changes one count a depth where they differ, in (depth, prefix) order.
  const auto deltas = server::rankDeltas(keys[1], keys[2]);
  ASSERT_EQ(deltas.size(), 2u);
  EXPECT_EQ(deltas[0].depth, 16);
  EXPECT_EQ(deltas[0].delta + deltas[1].delta, 0);
  EXPECT_EQ(server::rankDeltas("", keys[0]).size(), 16u);
}

TEST(ConnectionString, PasswordsAreMaskedWhereverTheAddressIsShown) {
  const char* cases[][2] = {
      {"postgresql://board:s3cret@db.example.org:5432/tankwaves",
       "postgresql://board:***@db.example.org:5432/tankwaves"},
      {"postgres://board@db/tankwaves?password=s3cret&sslmode=require",
       "postgres://board@db/tankwaves?password=***&sslmode=require"},
      {"postgresql://board:p%40ss@/tankwaves?host=/run/postgresql",
       "postgresql://board:***@/tankwaves?host=/run/postgresql"},
      {"postgresql://board@/tankwaves?host=/run/postgresql", "postgresql://board@/tankwaves?host=/run/postgresql"},
      {"POSTGRESQL://a:b@h/d?PassWord=c", "POSTGRESQL://a:***@h/d?PassWord=***"},
  };
  for (const auto& [address, shown] : cases) {
    EXPECT_TRUE(server::isPostgresAddress(address));
    EXPECT_EQ(server::maskedAddress(address), shown);
  }
  EXPECT_FALSE(server::isPostgresAddress("mysql://a:b@h/d"));
  EXPECT_FALSE(server::isPostgresAddress("host=db password=x"));

  // The server that cannot reach its database says so with the address masked.
  testing_support::TempFolder folder;
  const std::string address = "postgresql://board:hunter2hunter2@/tankwaves?host=" + folder.path().string();
  const auto ran = testing_support::runProcess(TANKWAVES_SERVER_EXE, {"--db", address, "--port", "0"});
  EXPECT_EQ(ran.exitCode, 1);
  EXPECT_NE(ran.err.find("cannot connect to postgresql://board:***@/tankwaves"), std::string::npos) << ran.err;
  EXPECT_EQ((ran.out + ran.err).find("hunter2"), std::string::npos);
  const auto workers = testing_support::runProcess(TANKWAVES_SERVER_EXE, {"--db", address, "--verify-workers", "2"});
  EXPECT_EQ(workers.exitCode, 1);
  EXPECT_EQ((workers.out + workers.err).find("hunter2"), std::string::npos);
  const auto wrong = testing_support::runProcess(TANKWAVES_SERVER_EXE, {"--db", "mysql://a:hunter2@h/d"});
  EXPECT_EQ(wrong.exitCode, 2);
  EXPECT_EQ(wrong.err.find("hunter2"), std::string::npos);
}

}  // namespace
