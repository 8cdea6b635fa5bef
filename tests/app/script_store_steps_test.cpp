// Script steps that read or write the store meet the player's store even while the menu's demo
// runs: the demo ends first (it keeps its own scratch copy, which the file never gets).
#include <gtest/gtest.h>

#include "app/run_process.h"
#include "engine/store/store.h"
#include "engine/store_test_support.h"

namespace {

using store_test::readBytes;
using store_test::TempFolder;
using store_test::writeBytes;
using testing_support::runProcess;

}  // namespace

TEST(ScriptStoreSteps, AStoreStepEndsTheDemoFirst) {
  TempFolder folder;
  const auto at = [&folder](const char* name) { return (folder / name).string(); };
  // 1900 frames on the menu: the demo has been running for a while (it starts after 30 s).
  writeBytes(folder / "script.txt", "set-store Coins int 77\nwait 1900\ndump-scene " + at("demo.txt") +
                                        "\nexpect-store VibrateOption 1\nset-store Coins int 78\ndump-scene " +
                                        at("after.txt") + "\nexpect-store Coins 78\nwait 2\nquit\n");
  const auto run =
      runProcess(TANKWAVES_EXE, {"--headless", "--seed", "5", "--data-dir", at("data"), "--replay", at("script.txt")});
  EXPECT_EQ(run.exitCode, 0) << run.err;
  ASSERT_NE(readBytes(folder / "demo.txt").find("AttractDemo"), std::string::npos) << "the demo ran";
  EXPECT_EQ(readBytes(folder / "after.txt").find("AttractDemo"), std::string::npos) << "and ended before the step";
  EXPECT_NE(readBytes(folder / "after.txt").find("UI_MusicPlay"), std::string::npos) << "the menu is back";
  EXPECT_EQ(engine::Store::openReadOnly(folder / "data" / "store.sqlite3")->getInt("Coins"), 78)
      << "the write reached the file";
}
