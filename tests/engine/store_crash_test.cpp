// Kills a process in the middle of writing to the store and checks that every write it
// had returned from is on disk and the file is whole.
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <sys/wait.h>
#include <unistd.h>
#include <atomic>
#include <csignal>
#include <cstdint>
#include <string>

#include "engine/hooked_vfs.h"
#include "engine/store/store.h"
#include "engine/store_test_support.h"

namespace {

using engine::Store;
using store_test::LogCapture;
using store_test::TempFolder;

// What write number `n` of round `round` puts in the store. Every few writes carry a
// string longer than a page, so that one commit spans several pages.
std::string keyOf(int round, std::uint32_t n) { return "r" + std::to_string(round) + "-" + std::to_string(n); }
std::string textOf(std::uint32_t n) {
  std::string text = "value\t" + std::to_string(n) + "\nnext line ünï";
  if (n % 7 == 0) text += std::string(9000 + n % 1000, static_cast<char>('a' + n % 26));
  return text;
}

// The child: writes without end and acknowledges each write once it returned.
[[noreturn]] void writeForever(const std::filesystem::path& file, int round, int ackFd) {
  try {
    auto store = Store::open(file);
    for (std::uint32_t n = 0;; ++n) {
      switch (n % 3) {
        case 0: store->setInt(keyOf(round, n), static_cast<std::int32_t>(n)); break;
        case 1: store->setFloat(keyOf(round, n), static_cast<float>(n) + 0.1f); break;
        case 2: store->setString(keyOf(round, n), textOf(n)); break;
      }
      store->setInt("Last", static_cast<std::int32_t>(n));  // one key overwritten all the time
      if (::write(ackFd, &n, sizeof n) != static_cast<ssize_t>(sizeof n)) ::_exit(3);
    }
  } catch (...) {
    ::_exit(2);
  }
}

void expectRoundOnDisk(const Store& store, int round, std::uint32_t acknowledged) {
  for (std::uint32_t n = 0; n < acknowledged; ++n) {
    const std::string key = keyOf(round, n);
    ASSERT_TRUE(store.hasKey(key)) << key;
    switch (n % 3) {
      case 0: ASSERT_EQ(store.getInt(key), static_cast<std::int32_t>(n)) << key; break;
      case 1: ASSERT_EQ(store.getFloat(key), static_cast<float>(n) + 0.1f) << key; break;
      case 2: ASSERT_EQ(store.getString(key), textOf(n)) << key; break;
    }
  }
}

std::string integrityCheck(const std::filesystem::path& file) {
  sqlite3* db = nullptr;
  sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READONLY, nullptr);
  sqlite3_stmt* statement = nullptr;
  sqlite3_prepare_v2(db, "PRAGMA integrity_check", -1, &statement, nullptr);
  std::string result;
  while (sqlite3_step(statement) == SQLITE_ROW)
    result += reinterpret_cast<const char*>(sqlite3_column_text(statement, 0));
  sqlite3_finalize(statement);
  sqlite3_close(db);
  return result;
}

TEST(StoreCrash, AKilledWriterLosesNoAcknowledgedWrite) {
  TempFolder folder;
  const auto file = folder / "store.sqlite3";
  // Kills at once (maybe while the file is being created), after a few writes, then after
  // enough for the log to be folded back into the file (SQLite checkpoints every 1000
  // pages), so that kills land in different phases.
  const std::uint32_t killAfter[] = {0, 1, 40, 700, 2600};
  std::vector<std::uint32_t> acknowledged;

  for (int round = 0; round < static_cast<int>(std::size(killAfter)); ++round) {
    SCOPED_TRACE("round " + std::to_string(round));
    int pipeFds[2];
    ASSERT_EQ(::pipe(pipeFds), 0);
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      ::close(pipeFds[0]);
      writeForever(file, round, pipeFds[1]);
    }
    ::close(pipeFds[1]);

    std::uint32_t acks = 0;
    std::uint32_t ack = 0;
    while (acks < killAfter[round] && ::read(pipeFds[0], &ack, sizeof ack) == static_cast<ssize_t>(sizeof ack)) {
      ASSERT_EQ(ack, acks);
      ++acks;
    }
    ::kill(child, SIGKILL);
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFSIGNALED(status)) << "the writer stopped on its own, exit status " << WEXITSTATUS(status);
    // Acknowledgements sent before the kill still sit in the pipe: they count too.
    while (::read(pipeFds[0], &ack, sizeof ack) == static_cast<ssize_t>(sizeof ack)) {
      ASSERT_EQ(ack, acks);
      ++acks;
    }
    ::close(pipeFds[0]);
    ASSERT_GE(acks, killAfter[round]);
    acknowledged.push_back(acks);

    // A kill before the child got to open the store leaves no file yet.
    if (acks > 0 || std::filesystem::exists(file)) {
      EXPECT_EQ(integrityCheck(file), "ok");
    }
    LogCapture log;
    auto store = Store::open(file);
    EXPECT_TRUE(log.errors().empty());
    for (int earlier = 0; earlier <= round; ++earlier) expectRoundOnDisk(*store, earlier, acknowledged[earlier]);
    EXPECT_GE(store->getInt("Last"), static_cast<std::int32_t>(acks) - 1);
  }
  // Never moved aside, and the last clean close folded the log back into the file.
  EXPECT_EQ(folder.names(), std::vector<std::string>{"store.sqlite3"});
}

// The very first start, killed at each write or sync it makes in turn: the next start opens a
// store without an error line, and no rollback journal is ever left beside the store.
TEST(StoreCrash, AFirstStartKilledAtAnyWriteLeavesNoJournalAndNoError) {
  for (int calls = 0;; ++calls) {
    SCOPED_TRACE("killed at call " + std::to_string(calls));
    TempFolder folder;
    const auto file = folder / "store.sqlite3";
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      static std::atomic<int> callsLeft{calls};
      store_test::HookedVfs::installAsDefault([](store_test::FileCall, const std::string&) {
        if (callsLeft.fetch_sub(1) == 0) ::_exit(0);
      });
      try {
        Store::open(file)->setInt("Coins", 50);
      } catch (...) {
        ::_exit(3);
      }
      ::_exit(4);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status));
    ASSERT_NE(WEXITSTATUS(status), 3);
    for (const std::string& name : folder.names()) {
      EXPECT_NE(name, "store.sqlite3-journal");
      EXPECT_EQ(name.find(".corrupt-"), std::string::npos) << name;
    }
    {
      LogCapture log;
      auto store = Store::open(file);
      EXPECT_TRUE(log.errors().empty()) << log.errors()[0];
      EXPECT_TRUE(store->getInt("Coins") == 50 || !store->hasKey("Coins"));
      store->setInt("Coins", 51);
    }
    EXPECT_EQ(Store::open(file)->getInt("Coins"), 51);
    if (WEXITSTATUS(status) == 4) break;  // the start ran to its end
    ASSERT_LT(calls, 200) << "the first start never ended";
  }
}

}  // namespace
