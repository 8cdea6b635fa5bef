// Starting the real game on a data folder in every shape it can be found in: a damaged or
// foreign store is kept aside and the game starts fresh; a store that merely can't be read
// now (full disk, a folder in its place, no permission) is left untouched and the game
// exits 1 with one line; an intact store is never lost.
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <unistd.h>

#include <functional>

#include "app/run_process.h"
#include "engine/store/store.h"
#include "engine/store_test_support.h"

namespace {

namespace fs = std::filesystem;
using store_test::readBytes;
using store_test::TempFolder;
using store_test::writeBytes;
using testing_support::ProcessResult;
using testing_support::runProcess;

constexpr const char* kFileName = "store.sqlite3";
constexpr const char* kSavedCoins = "Coins\tint\t4321";
constexpr const char* kFreshCoins = "Coins\tint\t50";

ProcessResult runGame(const fs::path& folder, const std::string& limits = "") {
  // A shell in front sets the limits for the game alone; SIGXFSZ is ignored so that a write
  // past the file size limit fails with EFBIG as on a full disk.
  return runProcess("/bin/sh", {"-c", "trap '' XFSZ; " + limits + " exec \"$0\" \"$@\"", TANKWAVES_EXE, "--headless",
                                "--data-dir", folder.string(), "--frames", "1", "--dump-store"});
}

void saveCoins(const fs::path& file) { engine::Store::open(file)->setInt("Coins", 4321); }

// An SQLite file of another program whose write-ahead log is left behind, as after a crash.
std::string foreignLog(const fs::path& folder) {
  const fs::path other = folder / "other.db";
  sqlite3* db = nullptr;
  sqlite3_open(other.c_str(), &db);
  sqlite3_exec(db, "PRAGMA journal_mode=WAL; CREATE TABLE t(x); INSERT INTO t VALUES (randomblob(5000));", nullptr,
               nullptr, nullptr);
  sqlite3_db_config(db, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
  sqlite3_close(db);
  std::string log = readBytes(fs::path(other.string() + "-wal"));
  fs::remove(other);
  fs::remove(other.string() + "-wal");
  fs::remove(other.string() + "-shm");
  return log;
}

std::vector<std::string> movedNames(const TempFolder& folder) {
  std::vector<std::string> moved;
  for (const std::string& name : folder.names()) {
    if (name.find(".corrupt-") != std::string::npos) moved.push_back(name);
  }
  return moved;
}

std::string lineWith(const std::string& text, const std::string& part) {
  const auto at = text.find(part);
  if (at == std::string::npos) return "";
  const auto begin = text.rfind('\n', at);
  return text.substr(begin == std::string::npos ? 0 : begin + 1,
                     text.find('\n', at) - (begin == std::string::npos ? 0 : begin + 1));
}

}  // namespace

TEST(StoreStart, EachShapeOfTheDataFolderEndsKeptAsideOrUntouchedNeverLost) {
  enum class Outcome {
    KeptAside,  // the old bytes in a "*.corrupt-*" file, the game on a fresh store
    Untouched,  // exit 1 with one line, every byte as it was, the next normal start reads the save
    Saved,      // the game starts on the saved progress
  };
  struct Case {
    const char* name;
    std::function<void(const fs::path& folder)> make;
    Outcome outcome;
    const char* limits = "";
    const char* kept = "";  // with KeptAside: the suffix of the moved file to compare (main or side file)
  };
  const Case cases[] = {
      {"garbage bytes", [](const fs::path& d) { writeBytes(d / kFileName, std::string(20000, '\x7f')); },
       Outcome::KeptAside},
      {"a database of another program",
       [](const fs::path& d) {
         sqlite3* db = nullptr;
         sqlite3_open((d / kFileName).c_str(), &db);
         sqlite3_exec(db, "CREATE TABLE scores(name TEXT)", nullptr, nullptr, nullptr);
         sqlite3_close(db);
       },
       Outcome::KeptAside},
      {"a store with the stale log of another database",
       [](const fs::path& d) {
         const std::string log = foreignLog(d);
         saveCoins(d / kFileName);
         writeBytes(d / (std::string(kFileName) + "-wal"), log);
       },
       Outcome::Saved, "", "-wal"},  // the log aside, the store itself kept
      {"a store with one malformed row",
       [](const fs::path& d) {
         saveCoins(d / kFileName);
         sqlite3* db = nullptr;
         sqlite3_open((d / kFileName).c_str(), &db);
         sqlite3_exec(db, "PRAGMA ignore_check_constraints=ON; INSERT INTO kv VALUES ('Kaska', 9, 1, NULL, NULL);",
                      nullptr, nullptr, nullptr);
         sqlite3_close(db);
       },
       Outcome::Saved},
      {"a store with a log that is no log",
       [](const fs::path& d) {
         saveCoins(d / kFileName);
         writeBytes(d / (std::string(kFileName) + "-wal"), std::string(5000, 'g'));
       },
       Outcome::Saved, "", "-wal"},
      {"a log with no store",
       [](const fs::path& d) { writeBytes(d / (std::string(kFileName) + "-wal"), foreignLog(d)); }, Outcome::KeptAside,
       "", "-wal"},
      {"a stale rollback journal next to the store",
       [](const fs::path& d) {
         saveCoins(d / kFileName);
         writeBytes(d / (std::string(kFileName) + "-journal"), std::string(3000, 'j'));
       },
       Outcome::Saved, "", "-journal"},
      {"a full disk", [](const fs::path& d) { saveCoins(d / kFileName); }, Outcome::Untouched,
       "ulimit -f 16;"},  // 8 KB: the store's index of its log needs 32 KB
      {"a folder in the store's place", [](const fs::path& d) { fs::create_directory(d / kFileName); },
       Outcome::Untouched},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TempFolder folder;
    c.make(folder.path());
    const fs::path file = folder / kFileName;
    const std::string mainBefore = fs::is_regular_file(file) ? readBytes(file) : "";
    const std::string keptBefore = *c.kept ? readBytes(fs::path(file.string() + c.kept)) : mainBefore;
    const auto namesBefore = folder.names();

    const ProcessResult run = runGame(folder.path(), c.limits);
    switch (c.outcome) {
      case Outcome::KeptAside: {
        EXPECT_EQ(run.exitCode, 0) << run.err;
        EXPECT_NE(run.out.find(kFreshCoins), std::string::npos) << run.out;
        bool found = false;
        for (const std::string& name : movedNames(folder)) found = found || readBytes(folder / name) == keptBefore;
        EXPECT_TRUE(found) << "kept aside: " << testing::PrintToString(folder.names());
        if (!mainBefore.empty()) {
          bool mainKept = false;
          for (const std::string& name : movedNames(folder))
            mainKept = mainKept || readBytes(folder / name) == mainBefore;
          EXPECT_TRUE(mainKept) << "the old store was changed before it was kept aside";
        }
        break;
      }
      case Outcome::Untouched: {
        EXPECT_EQ(run.exitCode, 1) << run.err;
        const std::string line = lineWith(run.err, "tankwaves: ");
        EXPECT_NE(line.find(file.string()), std::string::npos) << run.err;
        EXPECT_TRUE(movedNames(folder).empty()) << testing::PrintToString(folder.names());
        if (!mainBefore.empty()) {
          EXPECT_EQ(readBytes(file), mainBefore);
        }
        if (fs::is_regular_file(file)) {
          const ProcessResult again = runGame(folder.path());
          EXPECT_NE(again.out.find(kSavedCoins), std::string::npos) << again.err;
        }
        break;
      }
      case Outcome::Saved: {
        EXPECT_EQ(run.exitCode, 0) << run.err;
        EXPECT_NE(run.out.find(kSavedCoins), std::string::npos) << run.out << run.err;
        if (*c.kept) {
          bool found = false;
          for (const std::string& name : movedNames(folder)) found = found || readBytes(folder / name) == keptBefore;
          EXPECT_TRUE(found) << "kept aside: " << testing::PrintToString(folder.names());
        }
        break;
      }
    }
  }
}

TEST(StoreStart, AStoreThePlayerMayNotReadOrWriteIsLeftAlone) {
  // Permissions bind a normal user only: under root the game runs as "nobody" on files it owns.
  const bool root = ::geteuid() == 0;
  const std::vector<std::string> asUser =
      root ? std::vector<std::string>{"/usr/bin/setpriv", "--reuid=65534", "--regid=65534", "--clear-groups"}
           : std::vector<std::string>{};
  if (root && runProcess(asUser[0], {asUser[1], asUser[2], asUser[3], TANKWAVES_EXE, "--version"}).exitCode != 0)
    GTEST_SKIP() << "running as root without a way to run the game as another user (setpriv as nobody)";
  const auto runAsUser = [&](const fs::path& folder) {
    std::vector<std::string> args(asUser.begin() + (asUser.empty() ? 0 : 1), asUser.end());
    for (const char* arg : {TANKWAVES_EXE, "--headless", "--data-dir"}) args.emplace_back(arg);
    args.push_back(folder.string());
    for (const char* arg : {"--frames", "1", "--dump-store"}) args.emplace_back(arg);
    return root ? runProcess(asUser[0], args) : runProcess(args[0], {args.begin() + 1, args.end()});
  };
  struct Case {
    const char* name;
    fs::perms file;
    fs::perms folder;
  };
  const Case cases[] = {
      {"a store of mode 000", fs::perms::none, fs::perms::owner_all},
      {"a read-only store", fs::perms::owner_read, fs::perms::owner_all},
      {"a store in a folder that takes no new files", fs::perms::owner_read | fs::perms::owner_write,
       fs::perms::owner_read | fs::perms::owner_exec},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TempFolder folder;
    const fs::path data = folder / "data";
    fs::create_directory(data);
    const fs::path file = data / kFileName;
    saveCoins(file);
    const std::string before = readBytes(file);
    if (root) {
      ASSERT_EQ(::chown(data.c_str(), 65534, 65534), 0);
      ASSERT_EQ(::chown(file.c_str(), 65534, 65534), 0);
    }
    fs::permissions(file, c.file);
    fs::permissions(data, c.folder);
    const ProcessResult run = runAsUser(data);
    fs::permissions(data, fs::perms::owner_all);
    fs::permissions(file, fs::perms::owner_read | fs::perms::owner_write);
    EXPECT_EQ(run.exitCode, 1) << run.err;
    EXPECT_NE(lineWith(run.err, "tankwaves: ").find(file.string()), std::string::npos) << run.err;
    EXPECT_EQ(readBytes(file), before);
    std::vector<std::string> moved;
    for (const auto& item : fs::directory_iterator(data)) {
      if (item.path().filename().string().find(".corrupt-") != std::string::npos) moved.push_back(item.path());
    }
    EXPECT_TRUE(moved.empty());
    EXPECT_NE(runGame(data).out.find(kSavedCoins), std::string::npos);
  }
}
