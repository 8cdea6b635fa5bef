// A minute of battle played twice by the same script, with the same seed and frame time, ends in
// the same scene: every object, its place, its turn and its components.
#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "app/run_process.h"
#include "harness/temp_folder.h"

using testing_support::runProcess;
using testing_support::TempFolder;

namespace {

// A player who drives a square and fires at each corner, for 3,600 frames.
std::string minuteOfPlay() {
  std::string s = "wait 2\nclick PLAY GAMES\nwait 1\nclick PLAY RANDOM LEVEL\nwait 5\n";
  const char* turns[] = {"up", "right", "down", "left"};
  for (int i = 0; i < 60; ++i) {
    const char* key = turns[i % 4];
    s += std::string("key down ") + key + "\nwait 40\nkey press space\nwait 10\nkey up " + key + "\nwait 8\n";
  }
  return s + "quit\n";
}

}  // namespace

TEST(BattleReplay, TheSameScriptSeedAndFrameTimeEndInTheSameScene) {
  TempFolder folder;
  const auto script = folder.path() / "minute.txt";
  std::ofstream(script) << minuteOfPlay();
  std::string dumps[2];
  for (int run = 0; run < 2; ++run) {
    const auto data = folder.path() / ("run" + std::to_string(run));
    const auto r = runProcess(TANKWAVES_EXE,
                              {"--headless", "--data-dir", data.string(), "--seed", "7", "--fixed-dt", "0.0166667",
                               "--replay", script.string(), "--dump-scene"},
                              {"LANG=C.UTF-8"});
    ASSERT_EQ(r.exitCode, 0) << r.err;
    dumps[run] = r.out;
  }
  EXPECT_NE(dumps[0].find("\tEnemy\t"), std::string::npos) << "enemies were on the field at the end";
  EXPECT_NE(dumps[0].find("LevelManager"), std::string::npos);
  EXPECT_EQ(dumps[0], dumps[1]);
}
