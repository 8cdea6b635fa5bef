// A batch of store changes lands whole or not at all: refused by the file halfway, or the
// process killed at each of the file writes its commit makes, in turn.
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <string>
#include <vector>

#include "engine/hooked_vfs.h"
#include "engine/store/store.h"
#include "engine/store_test_support.h"

namespace {

using engine::Store;
using engine::StoreBatch;
using store_test::LogCapture;
using store_test::runSql;
using store_test::TempFolder;

// A purchase: five helmets and a price taken, plus a key that goes.
StoreBatch purchase(int coins, int helmets) {
  StoreBatch batch;
  batch.setInt("Kaska", helmets).setInt("Coins", coins).setString("Note", "bought").deleteKey("Old");
  return batch;
}

TEST(StoreBatch, CommitsEveryChangeTogetherAndTheLastChangeOfAKeyWins) {
  TempFolder folder;
  const auto file = folder / "store.sqlite3";
  auto store = Store::open(file);
  store->setInt("Coins", 50);
  store->setString("Old", "x");
  int hooks = 0;
  store->setAfterWrite([&] { ++hooks; });

  StoreBatch batch = purchase(25, 6);
  batch.setFloat("Music", 0.5f).setInt("Coins", 24);
  EXPECT_TRUE(store->commit(batch));
  EXPECT_TRUE(store->commit(StoreBatch{}));
  EXPECT_EQ(hooks, 1);
  const auto reopened = Store::open(file);
  for (const Store* s : {store.get(), reopened.get()}) {
    EXPECT_EQ(s->getInt("Coins"), 24);
    EXPECT_EQ(s->getInt("Kaska"), 6);
    EXPECT_EQ(s->getString("Note"), "bought");
    EXPECT_EQ(s->getFloat("Music"), 0.5f);
    EXPECT_FALSE(s->hasKey("Old"));
  }
}

TEST(StoreBatch, AChangeTheFileRefusesLeavesEveryKeyOfTheBatchAsItWas) {
  TempFolder folder;
  const auto file = folder / "store.sqlite3";
  auto store = Store::open(file);
  store->setInt("Coins", 50);
  store->setInt("Kaska", 5);
  store->setString("Old", "x");
  // The second change of the batch fails: the first must not stay behind.
  runSql(file,
         "CREATE TRIGGER refuse BEFORE INSERT ON kv WHEN NEW.key = 'Coins' BEGIN SELECT RAISE(ABORT, 'refused'); END;");

  LogCapture log;
  EXPECT_FALSE(store->commit(purchase(25, 6)));
  EXPECT_FALSE(store->commit(purchase(25, 6)));  // the same keys again: no second line
  ASSERT_EQ(log.errors().size(), 1u);
  EXPECT_NE(log.errors()[0].find("\"Kaska\", \"Coins\""), std::string::npos) << log.errors()[0];
  store->setInt("Timer", 4);  // the store still writes
  const auto reopened = Store::open(file);
  for (const Store* s : {store.get(), reopened.get()}) {
    EXPECT_EQ(s->getInt("Coins"), 50);
    EXPECT_EQ(s->getInt("Kaska"), 5);
    EXPECT_EQ(s->getString("Old"), "x");
    EXPECT_FALSE(s->hasKey("Note"));
    EXPECT_EQ(s->getInt("Timer"), 4);
  }

  runSql(file, "DROP TRIGGER refuse;");
  EXPECT_TRUE(store->commit(purchase(25, 6)));
  EXPECT_EQ(Store::open(file)->getInt("Coins"), 25);
}

TEST(StoreBatch, AScratchSessionKeepsTheBatchOutOfTheFile) {
  TempFolder folder;
  const auto file = folder / "store.sqlite3";
  auto store = Store::open(file);
  store->setInt("Coins", 50);
  store->beginScratch();
  EXPECT_TRUE(store->commit(purchase(25, 6)));
  EXPECT_EQ(store->getInt("Coins"), 25);
  store->endScratch();
  EXPECT_EQ(store->getInt("Coins"), 50);
  EXPECT_FALSE(Store::open(file)->hasKey("Kaska"));
}

// In a child: opens the store through a file system that ends the process at its `calls`-th
// write or sync from then on, and commits one purchase. Exits 0 when ended, 3 on any failure,
// 4 when the commit ran to its end.
[[noreturn]] void buyAndDieAt(const std::filesystem::path& file, int calls) {
  // Ends the process at the N-th write or sync of any file, once armed.
  static std::atomic<int> callsLeft{-1};  // the store's thread syncs too
  store_test::HookedVfs::installAsDefault([](store_test::FileCall, const std::string&) {
    if (callsLeft.load() >= 0 && callsLeft.fetch_sub(1) == 0) ::_exit(0);
  });
  try {
    auto store = Store::open(file);
    callsLeft = calls;
    if (!store->commit(purchase(25, 6))) ::_exit(3);
  } catch (...) {
    ::_exit(3);
  }
  ::_exit(4);  // the commit made fewer calls than asked for
}

TEST(StoreBatch, AProcessKilledAtAnyWriteOfTheCommitKeepsAllOrNothing) {
  int outcomes[2] = {0, 0};  // before, after
  int calls = 0;
  for (;; ++calls) {
    SCOPED_TRACE("killed at call " + std::to_string(calls));
    TempFolder folder;
    const auto file = folder / "store.sqlite3";
    {
      auto store = Store::open(file);
      store->setInt("Coins", 50);
      store->setInt("Kaska", 5);
      store->setString("Old", "x");
    }
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) buyAndDieAt(file, calls);
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status));
    ASSERT_NE(WEXITSTATUS(status), 3);

    LogCapture log;
    auto store = Store::open(file);
    EXPECT_TRUE(log.errors().empty());
    const bool after = store->getInt("Coins") == 25;
    if (after) {
      EXPECT_EQ(store->getInt("Kaska"), 6);
      EXPECT_EQ(store->getString("Note"), "bought");
      EXPECT_FALSE(store->hasKey("Old"));
    } else {
      EXPECT_EQ(store->getInt("Coins"), 50);
      EXPECT_EQ(store->getInt("Kaska"), 5);
      EXPECT_EQ(store->getString("Old"), "x");
      EXPECT_FALSE(store->hasKey("Note"));
    }
    ++outcomes[after ? 1 : 0];
    if (WEXITSTATUS(status) == 4) break;  // the commit ran to its end
    ASSERT_LT(calls, 100) << "the commit never ended";
  }
  // The kill landed both before and after the commit became durable.
  EXPECT_GT(outcomes[0], 0);
  EXPECT_GT(outcomes[1], 0);
  EXPECT_GE(calls, 2);
}

}  // namespace
