// A store opened to read only beside a running game, and what a store tells about its writes:
// whether they reach the file (the player's notice) and how many were lost (the run's exit code).
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <functional>

#include "engine/store/store.h"
#include "engine/store/store_folder_lock.h"
#include "engine/store_test_support.h"

namespace {

using engine::Store;
using engine::StoreWrites;
using store_test::LogCapture;
using store_test::readBytes;
using store_test::runSql;
using store_test::TempFolder;
using store_test::writeBytes;

constexpr const char* kFileName = "store.sqlite3";

}  // namespace

// One store object writes while a second one, opened read only on the same file, reads it. The
// reader must see values committed before it opened, and each write tried through it must fail
// without touching the file or its own values.
TEST(StoreReadOnly, ReadsBesideAWriterAndRefusesEveryWrite) {
  TempFolder folder;
  const auto file = folder / kFileName;
  auto game = Store::open(file);
  game->setInt("Coins", 125);
  game->setString("Levels1", "0/1/2/");

  auto reader = Store::openReadOnly(file);
  EXPECT_TRUE(reader->readOnly());
  EXPECT_EQ(reader->getInt("Coins"), 125);
  EXPECT_EQ(reader->getString("Levels1"), "0/1/2/");

  LogCapture log;
  reader->setInt("Coins", 1);
  reader->deleteKey("Levels1");
  EXPECT_FALSE(reader->commit(engine::StoreBatch().setInt("Coins", 2).setInt("Stars", 3)));
  EXPECT_EQ(reader->getInt("Coins"), 125);
  EXPECT_EQ(reader->getString("Levels1"), "0/1/2/");
  // Three lines for three refused calls: the setInt, the deleteKey and the commit. The batch names
  // two keys, yet it is one line here and one lost write in the count below.
  EXPECT_EQ(log.errors().size(), 3u);
  EXPECT_EQ(reader->failedWrites(), 3);
  EXPECT_EQ(reader->writes(), StoreWrites::Failing);

  // The game goes on writing, unhindered by the reader.
  game->setInt("Coins", 130);
  EXPECT_EQ(game->getInt("Coins"), 130);
  EXPECT_EQ(game->writes(), StoreWrites::Working);
  reader.reset();
  EXPECT_EQ(Store::openReadOnly(file)->getInt("Coins"), 130) << "a new reader sees the game's last commit";
  game.reset();
  EXPECT_EQ(Store::open(file)->getInt("Coins"), 130);
}

TEST(StoreReadOnly, ChangesNothingInTheFolderWhateverItFinds) {
  struct Case {
    const char* name;
    std::function<void(const std::filesystem::path& file)> make;
    bool opens;
  };
  const Case cases[] = {
      {"a store no game has open", [](const auto& f) { Store::open(f)->setInt("Coins", 7); }, true},
      {"no store", [](const auto&) {}, false},
      {"garbage", [](const auto& f) { writeBytes(f, std::string(9000, 'g')); }, false},
      {"another program's database", [](const auto& f) { runSql(f, "CREATE TABLE scores(name TEXT)"); }, false},
      {"an empty file", [](const auto& f) { writeBytes(f, ""); }, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TempFolder folder;
    const auto file = folder / kFileName;
    c.make(file);
    // The listing and the bytes are taken after the set-up, so whatever the set-up itself left
    // behind belongs to the expected state and only changes made by the read-only opening show.
    const auto names = folder.names();
    const std::string bytes = readBytes(file);
    if (c.opens) {
      EXPECT_EQ(Store::openReadOnly(file)->getInt("Coins"), 7);
    } else {
      EXPECT_THROW(Store::openReadOnly(file), std::runtime_error);
    }
    EXPECT_EQ(folder.names(), names) << "no side file made, nothing moved aside";
    EXPECT_EQ(readBytes(file), bytes);
  }
}

// The folder name holds characters with a meaning in an SQLite URI. Pasted unescaped into one, the
// path would end at the question mark and %41 would turn into the letter A.
TEST(StoreReadOnly, AFolderNameThatLooksLikeAnAddressIsOnlyAName) {
  TempFolder folder;
  const auto inner = folder / "a?mode=rwc&vfs=unix-none#x%41";
  std::filesystem::create_directory(inner);
  Store::open(inner / kFileName)->setInt("Coins", 9);
  EXPECT_EQ(Store::openReadOnly(inner / kFileName)->getInt("Coins"), 9);
  // The part of the name before the question mark is a different path, and nothing was ever made
  // there.
  EXPECT_THROW(Store::openReadOnly(folder / "a" / kFileName), std::runtime_error);
}

TEST(StoreWriteState, FollowsTheLastWriteAndCountsEveryLostOne) {
  TempFolder folder;
  const auto file = folder / kFileName;
  auto store = Store::open(file);
  EXPECT_EQ(store->writes(), StoreWrites::Working);
  store->setInt("Coins", 50);
  // A second connection plants the trigger, so the open store meets the refusal only when it next
  // inserts Coins; other keys still go through.
  runSql(file,
         "CREATE TRIGGER refuse BEFORE INSERT ON kv WHEN NEW.key = 'Coins' BEGIN SELECT RAISE(ABORT, 'no'); END;");
  LogCapture log;
  store->setInt("Coins", 60);
  EXPECT_EQ(store->writes(), StoreWrites::Failing);
  store->setInt("Coins", 50);  // the value it holds: no write, no news
  EXPECT_EQ(store->writes(), StoreWrites::Failing);
  EXPECT_FALSE(store->commit(engine::StoreBatch().setInt("Stars", 2).setInt("Coins", 61)));
  // One for the lone 60 and one for the batch, which counts once although it holds two changes.
  // Repeating 50 added nothing.
  EXPECT_EQ(store->failedWrites(), 2);
  store->beginScratch();
  store->setInt("Coins", 99);  // a scratch session writes nothing to fail
  store->endScratch();
  EXPECT_EQ(store->writes(), StoreWrites::Failing);
  store->setInt("Stars", 3);
  EXPECT_EQ(store->writes(), StoreWrites::Working) << "a write that reached the file";
  EXPECT_EQ(store->failedWrites(), 2) << "the count stays: those changes are lost";
}

// A disk with no room shows as such, not as any failure: the log cannot grow past the file
// size limit (in a child process, which alone gets the limit).
TEST(StoreWriteState, ALogWithNoRoomToGrowReadsAsAFullDisk) {
  TempFolder folder;
  const auto file = folder / kFileName;
  Store::open(file)->setInt("Coins", 50);
  std::fflush(stdout);
  std::fflush(stderr);
  const pid_t child = fork();
  if (child == 0) {
    // By default this signal ends the process when a write passes the limit. Ignored, it lets the
    // write fail with an error that the store can report.
    std::signal(SIGXFSZ, SIG_IGN);
    auto store = Store::open(file);
    // Set only after the store is open, so opening is not affected. The 300,000 characters below
    // cannot fit under 100,000 bytes, while the short write after them can.
    const rlimit limit{100'000, 100'000};
    setrlimit(RLIMIT_FSIZE, &limit);
    int code = 0;
    store->setString("Big", std::string(300'000, 'x'));  // NOLINT(bugprone-string-constructor): on purpose
    if (store->writes() != StoreWrites::DiskFull) code |= 1;
    store->setInt("Coins", 51);
    if (store->writes() != StoreWrites::Working) code |= 2;
    if (store->failedWrites() != 1 || store->hasKey("Big")) code |= 4;
    // Leaves without running destructors or exit handlers, which belong to the parent. The code is
    // a sum of bits: 5 means that both check 1 and check 4 failed.
    _exit(code);
  }
  int status = 0;
  ASSERT_EQ(waitpid(child, &status, 0), child);
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 0) << "1: not full, 2: not working again, 4: wrong count or value";
}

TEST(StoreFolderLock, OneHolderAtATimeUntilItLetsGo) {
  TempFolder folder;
  auto first = engine::StoreFolderLock::take(folder.path());
  ASSERT_TRUE(first);
  EXPECT_FALSE(engine::StoreFolderLock::take(folder.path())) << "a second game, also in this process";
  first.reset();
  // The result is a temporary that dies with the statement, so the folder is free again
  // afterwards.
  EXPECT_TRUE(engine::StoreFolderLock::take(folder.path()));
  EXPECT_EQ(folder.names(), std::vector<std::string>{}) << "the lock adds no file";
  // A missing folder is an exception, unlike a folder already held, which gives an empty result.
  EXPECT_THROW(engine::StoreFolderLock::take(folder / "missing"), std::runtime_error);
}
