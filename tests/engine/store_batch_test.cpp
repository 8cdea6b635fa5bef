// A batch of store changes lands whole or not at all: refused by the file halfway, or the
// process killed at each of the file writes its commit makes, in turn.
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <cstring>
#include <string>
#include <vector>

#include "engine/store/store.h"
#include "engine/store_test_support.h"

namespace {

using engine::Store;
using engine::StoreBatch;
using store_test::LogCapture;
using store_test::TempFolder;

void runSql(const std::filesystem::path& file, const std::string& sql) {
  sqlite3* db = nullptr;
  ASSERT_EQ(sqlite3_open(file.c_str(), &db), SQLITE_OK);
  ASSERT_EQ(sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(db);
  sqlite3_close(db);
}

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
  for (const Store* s : {store.get(), Store::open(file).get()}) {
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
  for (const Store* s : {store.get(), Store::open(file).get()}) {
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

// A file system that ends the process at its N-th write or sync of any file, from the moment
// it is armed: the default VFS with those two calls wrapped.
sqlite3_vfs* realVfs = nullptr;
std::atomic<int> callsLeft{-1};  // -1: not armed
sqlite3_io_methods killingMethods;
const sqlite3_io_methods* realMethods = nullptr;

struct KillingFile {
  sqlite3_file base;  // must come first: SQLite sees this struct as its file
  sqlite3_file* real;
};

void countDown() {
  if (callsLeft.load() < 0) return;
  if (callsLeft.fetch_sub(1) == 0) ::_exit(0);
}

int killingWrite(sqlite3_file* file, const void* data, int amount, sqlite3_int64 offset) {
  countDown();
  sqlite3_file* real = reinterpret_cast<KillingFile*>(file)->real;
  return real->pMethods->xWrite(real, data, amount, offset);
}

int killingSync(sqlite3_file* file, int flags) {
  countDown();
  sqlite3_file* real = reinterpret_cast<KillingFile*>(file)->real;
  return real->pMethods->xSync(real, flags);
}

// Every other call passes straight to the real file.
template <auto Member, typename... Args>
int forward(sqlite3_file* file, Args... args) {
  sqlite3_file* real = reinterpret_cast<KillingFile*>(file)->real;
  return (real->pMethods->*Member)(real, args...);
}

int killingClose(sqlite3_file* file) {
  auto* wrapper = reinterpret_cast<KillingFile*>(file);
  const int rc = wrapper->real->pMethods ? wrapper->real->pMethods->xClose(wrapper->real) : SQLITE_OK;
  sqlite3_free(wrapper->real);
  return rc;
}

int killingOpen(sqlite3_vfs* vfs, const char* name, sqlite3_file* file, int flags, int* outFlags) {
  (void)vfs;
  auto* wrapper = reinterpret_cast<KillingFile*>(file);
  wrapper->real = static_cast<sqlite3_file*>(sqlite3_malloc(realVfs->szOsFile));
  std::memset(wrapper->real, 0, static_cast<std::size_t>(realVfs->szOsFile));
  const int rc = realVfs->xOpen(realVfs, name, wrapper->real, flags, outFlags);
  if (rc != SQLITE_OK || !wrapper->real->pMethods) {
    sqlite3_free(wrapper->real);
    wrapper->base.pMethods = nullptr;
    return rc;
  }
  if (!realMethods) {
    realMethods = wrapper->real->pMethods;
    killingMethods = *realMethods;
    killingMethods.xClose = killingClose;
    killingMethods.xWrite = killingWrite;
    killingMethods.xSync = killingSync;
    killingMethods.xRead = forward<&sqlite3_io_methods::xRead, void*, int, sqlite3_int64>;
    killingMethods.xTruncate = forward<&sqlite3_io_methods::xTruncate, sqlite3_int64>;
    killingMethods.xFileSize = forward<&sqlite3_io_methods::xFileSize, sqlite3_int64*>;
    killingMethods.xLock = forward<&sqlite3_io_methods::xLock, int>;
    killingMethods.xUnlock = forward<&sqlite3_io_methods::xUnlock, int>;
    killingMethods.xCheckReservedLock = forward<&sqlite3_io_methods::xCheckReservedLock, int*>;
    killingMethods.xFileControl = forward<&sqlite3_io_methods::xFileControl, int, void*>;
    killingMethods.xSectorSize = forward<&sqlite3_io_methods::xSectorSize>;
    killingMethods.xDeviceCharacteristics = forward<&sqlite3_io_methods::xDeviceCharacteristics>;
    killingMethods.xShmMap = forward<&sqlite3_io_methods::xShmMap, int, int, int, void volatile**>;
    killingMethods.xShmLock = forward<&sqlite3_io_methods::xShmLock, int, int, int>;
    killingMethods.xShmBarrier = [](sqlite3_file* f) {
      sqlite3_file* real = reinterpret_cast<KillingFile*>(f)->real;
      real->pMethods->xShmBarrier(real);
    };
    killingMethods.xShmUnmap = forward<&sqlite3_io_methods::xShmUnmap, int>;
    killingMethods.xFetch = forward<&sqlite3_io_methods::xFetch, sqlite3_int64, int, void**>;
    killingMethods.xUnfetch = forward<&sqlite3_io_methods::xUnfetch, sqlite3_int64, void*>;
  }
  wrapper->base.pMethods = &killingMethods;
  return SQLITE_OK;
}

// In a child: opens the store through the killing file system, arms it for `calls` writes and
// commits one purchase. Exits 0 when killed (or done), 3 on any failure.
[[noreturn]] void buyAndDieAt(const std::filesystem::path& file, int calls) {
  static sqlite3_vfs killing;
  realVfs = sqlite3_vfs_find(nullptr);
  killing = *realVfs;
  killing.zName = "killing";
  killing.szOsFile = static_cast<int>(sizeof(KillingFile));
  killing.xOpen = killingOpen;
  if (sqlite3_vfs_register(&killing, 1) != SQLITE_OK) ::_exit(3);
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
