// A full disk while the game runs: the player sees a notice the first time a write fails and
// again when writes work again, the failed change is not half saved, and the run ends with exit 1.
#include <gtest/gtest.h>

#include "app/run_process.h"
#include "engine/store/store.h"
#include "engine/store_test_support.h"

namespace {

namespace fs = std::filesystem;
using store_test::readBytes;
using store_test::TempFolder;
using store_test::writeBytes;
using testing_support::runProcess;

constexpr const char* kFileName = "store.sqlite3";

// The text of the notice in an interface dump, or "" without one.
std::string noticeIn(const std::string& dump) {
  const std::string row = "SaveNotice/SaveNoticeStrip/SaveNoticeText\t";
  const auto at = dump.find(row);
  if (at == std::string::npos) return "";
  const auto end = dump.find('\n', at);
  const std::string line = dump.substr(at, end - at);
  return line.substr(line.rfind('\t') + 1);
}

}  // namespace

TEST(SaveFailure, TheNoticeTellsWhenSavingStopsAndWhenItWorksAgain) {
  struct Case {
    const char* language;
    const char* failed;
    const char* working;
  };
  const Case cases[] = {
      {"EN", "CANNOT SAVE: THE DISK IS FULL", "SAVING WORKS AGAIN"},
      {"DE", "SPEICHERN NICHT MÖGLICH: DER DATENTRÄGER IST VOLL", "SPEICHERN FUNKTIONIERT WIEDER"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.language);
    TempFolder folder;
    engine::Store::open(folder / kFileName)->setString("LoadLanguage", c.language);
    // A value far above the file size limit the run gets: the log cannot take it.
    const std::string big(300'000, 'x');  // NOLINT(bugprone-string-constructor): 300 KB on purpose
    const auto dump = [&folder](const char* name) { return "dump-ui " + (folder / name).string() + "\n"; };
    writeBytes(folder / "script.txt",
               "wait 2\nset-store Small int 1\n"
               "set-store Big string " +
                   big + "\nwait 1\n" + dump("failed.txt") +
                   // a screen that keeps retrying shows the notice once: it is gone after its six seconds
                   "wait 200\nset-store Big string " + big + "\nwait 200\n" + dump("still-failing.txt") +
                   "set-store Small int 2\nwait 1\n" + dump("working.txt") + "wait 400\n" + dump("later.txt"));
    // 200 blocks of 512 bytes: room for the store, its log index and the dumps, not for the value.
    const auto run =
        runProcess("/bin/sh", {"-c", "trap '' XFSZ; ulimit -f 200; exec \"$0\" \"$@\"", TANKWAVES_EXE, "--headless",
                               "--data-dir", folder.path().string(), "--replay", (folder / "script.txt").string()});
    EXPECT_EQ(run.exitCode, 1) << run.err;
    EXPECT_NE(run.err.find("tankwaves: 2 writes to the save store failed"), std::string::npos) << run.err;
    EXPECT_EQ(noticeIn(readBytes(folder / "failed.txt")), c.failed);
    EXPECT_EQ(noticeIn(readBytes(folder / "still-failing.txt")), "");
    EXPECT_EQ(noticeIn(readBytes(folder / "working.txt")), c.working);
    EXPECT_EQ(noticeIn(readBytes(folder / "later.txt")), "");

    const auto store = engine::Store::openReadOnly(folder / kFileName);
    EXPECT_EQ(store->getInt("Small"), 2);
    EXPECT_FALSE(store->hasKey("Big")) << "the failed value is not half saved";
  }
}
