// A power cut keeps only what reached the disk: the test's file system keeps an image of each
// file as it was at its last sync, and the cut puts those images back. Every commit that
// returned long enough before the cut (the store's thread syncs the log soon after each one)
// must survive it, and every purchase lands whole or not at all.
#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <cstdint>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include "engine/hooked_vfs.h"
#include "engine/store/store.h"
#include "engine/store_test_support.h"

namespace {

namespace fs = std::filesystem;
using engine::Store;
using engine::StoreBatch;
using store_test::LogCapture;
using store_test::TempFolder;

// How long after a commit the test expects it on the disk.
constexpr auto kDurableAfter = std::chrono::milliseconds(100);

fs::path imageOf(const fs::path& file) { return fs::path(file.string() + ".synced"); }

// After each sync, the file's content becomes its image (written beside it, then renamed, so a
// cut during the copy keeps the previous image whole).
void keepImage(const std::string& path) {
  const std::string bytes = store_test::readBytes(path);
  const fs::path temporary = path + ".synced-new";
  store_test::writeBytes(temporary, bytes);
  fs::rename(temporary, imageOf(path));
}

struct Ack {
  std::int32_t purchase;
  std::int64_t nanoseconds;  // steady clock, the same in both processes
};

std::int64_t nowNs() {
  return std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::steady_clock::now().time_since_epoch())
      .count();
}

// The child: purchase after purchase (coins down, helmets up, together), each acknowledged
// with the moment its commit returned, a short pause between them as a player's taps; after
// `stopAfter` purchases (0: never) it waits idle, so its last commit is followed by none.
[[noreturn]] void purchase(const fs::path& file, int ackFd, int stopAfter) {
  store_test::HookedVfs::installAsDefault([](store_test::FileCall call, const std::string& path) {
    if (call == store_test::FileCall::Sync) keepImage(path);
  });
  try {
    auto store = Store::open(file);
    for (std::int32_t n = 1;; ++n) {
      StoreBatch batch;
      batch.setInt("Coins", 100000 - n).setInt("Kaska", n);
      if (!store->commit(batch)) ::_exit(3);
      const Ack ack{n, nowNs()};
      if (::write(ackFd, &ack, sizeof ack) != static_cast<ssize_t>(sizeof ack)) ::_exit(3);
      std::this_thread::sleep_for(std::chrono::milliseconds(5 + n % 7));
      if (n == stopAfter) ::pause();  // until the cut
    }
  } catch (...) {
    ::_exit(2);
  }
}

// What the disk holds after the cut: each file's last synced image, or nothing when it was
// never synced; the shared-memory index does not survive.
void cutPower(const fs::path& file) {
  for (const char* suffix : {"", "-wal"}) {
    const fs::path path = file.string() + suffix;
    std::error_code ignored;
    if (fs::exists(imageOf(path))) {
      fs::rename(imageOf(path), path);
    } else {
      fs::remove(path, ignored);
    }
  }
  std::error_code ignored;
  fs::remove(file.string() + "-shm", ignored);
}

TEST(StorePowerCut, EveryCommitSomeTimeBeforeTheCutSurvivesAndPurchasesStayWhole) {
  // A last purchase alone (its sync must come without another commit to wake it, also when it
  // came soon after the previous sync), and a cut in the middle of purchases going on.
  const struct {
    int cutAfter;
    bool buyingOn;
  } rounds[] = {{1, false}, {2, false}, {5, false}, {25, false}, {3, true}, {40, true}};
  for (const auto [cutAfter, buyingOn] : rounds) {
    SCOPED_TRACE("cut after " + std::to_string(cutAfter) + " purchases" + (buyingOn ? ", buying on" : ""));
    TempFolder folder;
    const fs::path file = folder / "store.sqlite3";
    // A store closed cleanly: everything in the main file, which is on the disk.
    Store::open(file)->setInt("Coins", 100000);
    fs::copy_file(file, imageOf(file));

    int pipeFds[2];
    ASSERT_EQ(::pipe(pipeFds), 0);
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      ::close(pipeFds[0]);
      purchase(file, pipeFds[1], buyingOn ? 0 : cutAfter);
    }
    ::close(pipeFds[1]);
    std::vector<Ack> acks;
    Ack ack{};
    while (static_cast<int>(acks.size()) < cutAfter &&
           ::read(pipeFds[0], &ack, sizeof ack) == static_cast<ssize_t>(sizeof ack)) {
      acks.push_back(ack);
    }
    // The last acknowledged purchase is given its moment.
    std::this_thread::sleep_for(kDurableAfter);
    const std::int64_t cut = nowNs();
    ::kill(child, SIGKILL);
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFSIGNALED(status)) << "the child stopped on its own, exit status " << WEXITSTATUS(status);
    while (::read(pipeFds[0], &ack, sizeof ack) == static_cast<ssize_t>(sizeof ack)) acks.push_back(ack);
    ::close(pipeFds[0]);
    ASSERT_GE(static_cast<int>(acks.size()), cutAfter);

    cutPower(file);
    LogCapture log;
    auto store = Store::open(file);
    EXPECT_TRUE(log.errors().empty());
    const std::int32_t helmets = store->getInt("Kaska");
    EXPECT_EQ(store->getInt("Coins"), 100000 - helmets) << "a purchase half kept";
    std::int32_t mustHave = 0;
    for (const Ack& a : acks) {
      if (cut - a.nanoseconds >= std::chrono::nanoseconds(kDurableAfter).count()) mustHave = a.purchase;
    }
    EXPECT_GE(mustHave, cutAfter) << "the wait before the cut was too short to test anything";
    EXPECT_GE(helmets, mustHave) << "lost purchases made at least 100 ms before the cut";
    EXPECT_LE(helmets, static_cast<std::int32_t>(acks.size()) + 1);
    if (!buyingOn) {
      EXPECT_EQ(helmets, cutAfter);
    }
  }
}

}  // namespace
