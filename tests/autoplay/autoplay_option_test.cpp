// --autoplay through the real executable: the bot plays the battle a run starts on, the report
// has one line per battle, and a run repeats exactly under --seed and --fixed-dt.
#include <gtest/gtest.h>

#include <fstream>
#include <regex>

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

// A level battle the bot plays to its end under --record-run: the run goes on past the game over
// to the frame that freezes its screen, so the log holds the whole battle and its replay ends
// with the log's last frame on what the bot's report says.
TEST(AutoplayOption, ABotsRecordedBattleReplaysToItsEnd) {
  TempFolder folder;
  const auto script = folder.path() / "level.txt";
  const auto log = folder.path() / "battle.run";
  const auto report = folder.path() / "report.txt";
  { std::ofstream(script) << "wait 2\nclick #Level1\nwait 100000\n"; }
  const auto played =
      runProcess(TANKWAVES_EXE, {"--headless", "--data-dir", (folder.path() / "data").string(), "--scene", "5",
                                 "--seed", "3", "--replay", script.string(), "--autoplay", "--autoplay-report",
                                 report.string(), "--record-run", log.string()});
  ASSERT_EQ(played.exitCode, 0) << played.err;
  const std::string line = readBytes(report);
  const auto replayed = runProcess(TANKWAVES_EXE, {"--replay-run", log.string()});
  EXPECT_EQ(replayed.exitCode, 0) << replayed.err;
  // The waves, kills and score of the report's line are the replay's.
  const std::regex fields(R"(waves=(\d+) kills=(\d+) .*score=(\d+))");
  std::smatch bot, replay;
  ASSERT_TRUE(std::regex_search(line, bot, fields)) << line;
  ASSERT_TRUE(std::regex_search(replayed.out, replay, fields)) << replayed.out;
  for (int i = 1; i <= 3; ++i) EXPECT_EQ(bot[i].str(), replay[i].str()) << line << replayed.out;
  EXPECT_NE(bot[2].str(), "0") << "a battle with kills";
}
