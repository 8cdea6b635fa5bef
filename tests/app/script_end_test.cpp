// A run that ends before its script does (a frame count, the end of the bot's battle) says how
// many steps it left, and fails when a check or a file the script asked for never ran.
#include <gtest/gtest.h>

#include "app/run_process.h"
#include "engine/store_test_support.h"

namespace {

using store_test::TempFolder;
using store_test::writeBytes;
using testing_support::runProcess;

}  // namespace

TEST(ScriptEnd, StepsLeftAreReportedAndALeftCheckFailsTheRun) {
  struct Case {
    const char* name;
    const char* script;
    std::vector<std::string> options;
    int exitCode;
    const char* line;  // what standard error says, after the script's name; "" for nothing
  };
  const Case cases[] = {
      {"a check after the frame count",
       "wait 5\nexpect-store Coins 50\n",
       {"--frames", "3"},
       1,
       ": the run ended with 1 script step left, 1 of them a check or a file"},
      {"files after the frame count",
       "wait 5\nkey press a\nscreenshot s.png\ndump-store d.txt\n",
       {"--frames", "3"},
       1,
       ": the run ended with 3 script steps left, 2 of them checks or files"},
      {"only input after the frame count",
       "wait 5\nkey press a\nwait 2\nmouse click 5 5\n",
       {"--frames", "3"},
       0,
       ": the run ended with 3 script steps left\n"},
      {"a check after the bot's battle",
       "wait 100000\nexpect-store Coins 50\n",
       {"--seed", "3", "--scene", "4", "--autoplay"},
       1,
       ": the run ended with 1 script step left, 1 of them"},
      {"the script played to its end", "wait 2\nexpect-store Coins 50\n", {"--frames", "10"}, 0, ""},
      {"quit ends the script", "wait 1\nquit\nexpect-store Coins 1\n", {}, 0, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TempFolder folder;
    const auto script = folder / "script.txt";
    writeBytes(script, c.script);
    std::vector<std::string> args = {"--headless", "--data-dir", (folder / "data").string(), "--replay",
                                     script.string()};
    args.insert(args.end(), c.options.begin(), c.options.end());
    const auto run = runProcess(TANKWAVES_EXE, args);
    EXPECT_EQ(run.exitCode, c.exitCode) << run.err;
    if (*c.line) {
      EXPECT_NE(run.err.find("tankwaves: " + script.string() + c.line), std::string::npos) << run.err;
    } else {
      EXPECT_EQ(run.err.find("left"), std::string::npos) << run.err;
    }
  }
}
