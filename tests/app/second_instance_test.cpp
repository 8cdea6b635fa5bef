// Two games on one data folder: the second says "Tank Waves is already running with this save"
// in the save's language and changes nothing, so the first game's purchases are never undone by
// the second one's stale copy of the coins.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <map>
#include <thread>

#include "app/run_process.h"
#include "engine/store/store.h"
#include "engine/store/store_folder_lock.h"
#include "engine/store_test_support.h"
#include "levels/level_code.h"
#include "levels/level_grid.h"
#include "levels/slot_keys.h"

namespace {

namespace fs = std::filesystem;
using store_test::readBytes;
using store_test::TempFolder;
using testing_support::runProcess;

constexpr const char* kFileName = "store.sqlite3";

// Every file of the folder with its bytes.
std::map<std::string, std::string> contents(const TempFolder& folder) {
  std::map<std::string, std::string> files;
  for (const std::string& name : folder.names()) files[name] = readBytes(folder / name);
  return files;
}

std::vector<std::string> gameArgs(const fs::path& folder) {
  return {"--headless", "--data-dir", folder.string(), "--frames", "1", "--dump-store"};
}

}  // namespace

TEST(SecondInstance, RefusesInTheSavesLanguageWithOneLineAndChangesNothing) {
  struct Case {
    const char* name;
    const char* storedLanguage;  // "": no store yet
    const char* systemLocale;
    const char* message;
  };
  const Case cases[] = {
      {"no store yet, an English system", "", "C.UTF-8", "Tank Waves is already running with this save"},
      {"no store yet, a Polish system", "", "pl_PL.UTF-8", "Tank Waves jest już uruchomiony z tym zapisem"},
      {"a German save on a Polish system", "DE", "pl_PL.UTF-8", "Tank Waves läuft bereits mit diesem Spielstand"},
      {"a Japanese save", "JA", "C.UTF-8", "Tank Waves はこのセーブデータですでに起動しています"},
      {"a save of an unknown language", "XX", "ru_RU.UTF-8", "Tank Waves уже запущена с этим сохранением"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TempFolder folder;
    if (*c.storedLanguage) {
      auto store = engine::Store::open(folder / kFileName);
      store->setString("LoadLanguage", c.storedLanguage);
      store->setInt("Coins", 125);
    }
    const auto before = contents(folder);
    const auto lock = engine::StoreFolderLock::take(folder.path());  // the first game
    ASSERT_TRUE(lock);

    const auto run = runProcess(TANKWAVES_EXE, gameArgs(folder.path()),
                                {std::string("LANG=") + c.systemLocale, "LANGUAGE=", "LC_ALL=", "LC_MESSAGES="});
    EXPECT_EQ(run.exitCode, 1) << run.err;
    EXPECT_EQ(run.err, "tankwaves: " + std::string(c.message) + " (" + (folder / kFileName).string() + ")\n");
    EXPECT_EQ(run.out, "") << "no dump: the run never started";
    EXPECT_EQ(contents(folder), before) << "nothing in the folder changed";
  }
}

TEST(SecondInstance, ARunningGameHoldsItsFolderUntilItEnds) {
  TempFolder folder;
  levels::LevelGrid field;
  field.cells[0][0] = 1;
  const std::string code = levels::writeLevelCode(field);
  ASSERT_EQ(
      runProcess(TANKWAVES_EXE, {"--data-dir", folder.path().string(), "--import-level", code, "--slot", "1"}).exitCode,
      0);
  // The first game: the menu without a frame count, until it is stopped.
  std::fflush(stdout);
  std::fflush(stderr);
  const pid_t first = fork();
  if (first == 0) {
    if (!std::freopen("/dev/null", "w", stdout) || !std::freopen("/dev/null", "w", stderr)) _exit(127);
    execl(TANKWAVES_EXE, TANKWAVES_EXE, "--headless", "--data-dir", folder.path().c_str(), nullptr);
    _exit(127);
  }
  ASSERT_GT(first, 0);
  // Its lock shows once it has started (a start takes well under a second; the bound is generous).
  bool held = false;
  for (int i = 0; i < 600 && !held; ++i) {
    held = !engine::StoreFolderLock::take(folder.path());
    if (!held) std::this_thread::sleep_for(std::chrono::milliseconds(50));
  }
  ASSERT_TRUE(held);

  const auto second = runProcess(TANKWAVES_EXE, gameArgs(folder.path()), {"LANG=C.UTF-8", "LANGUAGE="});
  EXPECT_EQ(second.exitCode, 1) << second.err;
  EXPECT_NE(second.err.find("Tank Waves is already running with this save"), std::string::npos) << second.err;
  EXPECT_EQ(second.out, "");
  // A tool that only reads can read beside it, once the first frame has written the defaults.
  bool read = false;
  for (int i = 0; i < 600 && !read; ++i) {
    try {
      read = engine::Store::openReadOnly(folder / kFileName)->getInt("Coins") == 50;
    } catch (const std::runtime_error&) {
      // not built yet
    }
    if (!read) std::this_thread::sleep_for(std::chrono::milliseconds(50));
  }
  EXPECT_TRUE(read);
  // Exporting a level reads beside it; importing one writes, and refuses as a second game does.
  const auto exported = runProcess(TANKWAVES_EXE, {"--data-dir", folder.path().string(), "--export-level", "1"});
  EXPECT_EQ(exported.exitCode, 0) << exported.err;
  EXPECT_EQ(exported.out, code + "\n");
  const auto imported =
      runProcess(TANKWAVES_EXE, {"--data-dir", folder.path().string(), "--import-level", code, "--slot", "2"},
                 {"LANG=C.UTF-8", "LANGUAGE="});
  EXPECT_EQ(imported.exitCode, 1);
  EXPECT_NE(imported.err.find("Tank Waves is already running with this save"), std::string::npos) << imported.err;

  ::kill(first, SIGTERM);
  int status = 0;
  ASSERT_EQ(::waitpid(first, &status, 0), first);
  // The lock went with the game, however it ended: the next start goes ahead.
  const auto next = runProcess(TANKWAVES_EXE, gameArgs(folder.path()));
  EXPECT_EQ(next.exitCode, 0) << next.err;
  EXPECT_NE(next.out.find("Coins\tint\t50"), std::string::npos) << next.out;
  EXPECT_EQ(next.out.find(levels::slotKey(2) + "\t"), std::string::npos) << "the refused import wrote nothing";
}
