// --autoplay through the real executable: the bot plays the battle a run starts on, the report
// has one line per battle, and a run repeats exactly under --seed and --fixed-dt.
#include <gtest/gtest.h>

#include "app/run_process.h"
#include "engine/store_test_support.h"
#include "harness/temp_folder.h"

using store_test::readBytes;
using testing_support::runProcess;
using testing_support::TempFolder;

namespace {

// One run of `frames` frames on `scene` with the bot; the report's text.
std::string autoplayRun(int scene, const std::string& seed, int frames) {
  TempFolder folder;
  const auto report = folder.path() / "report.txt";
  const auto r =
      runProcess(TANKWAVES_EXE, {"--headless", "--data-dir", (folder.path() / "data").string(), "--scene",
                                 std::to_string(scene), "--seed", seed, "--fixed-dt", "0.0166667", "--frames",
                                 std::to_string(frames), "--autoplay", "--autoplay-report", report.string()});
  EXPECT_EQ(r.exitCode, 0) << r.err;
  return readBytes(report);
}

}  // namespace

TEST(AutoplayOption, ReportsEachBattleOnceAndRepeatsUnderOneSeed) {
  struct Case {
    int scene;
    const char* level;
  };
  for (const Case c : {Case{4, "level=random"}, Case{10, "level=\"custom 0\""}}) {
    SCOPED_TRACE(c.scene);
    const std::string first = autoplayRun(c.scene, "11", 600);
    EXPECT_EQ(first, autoplayRun(c.scene, "11", 600));
    EXPECT_EQ(first.rfind("scene=" + std::to_string(c.scene) + " " + c.level + " seed=11 waves=0 ", 0), 0u) << first;
    EXPECT_NE(first.find(" frames=600\n"), std::string::npos) << first;
    EXPECT_EQ(std::count(first.begin(), first.end(), '\n'), 1) << first;
  }
  // Off a battle scene there is nothing to report, nor in the menu's demo, which plays itself.
  EXPECT_EQ(autoplayRun(0, "11", 5), "");
  EXPECT_EQ(autoplayRun(0, "11", 2400), "");
}
