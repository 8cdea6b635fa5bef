// The command line of the real executable: options, bad values, dumps, no display.
#include <gtest/gtest.h>

#include <SDL_image.h>

#include "app/run_process.h"
#include "harness/temp_folder.h"
#include "tankwaves_version.h"

using testing_support::runProcess;
using testing_support::TempFolder;

namespace {

// A text without a newline comes back whole: find gives npos, and substr cuts that count down to
// what is there.
std::string firstLine(const std::string& s) { return s.substr(0, s.find('\n')); }

}  // namespace

TEST(CommandLine, BadOptionsGiveOneReasonTheUsageAndExitCode2) {
  const std::vector<std::vector<std::string>> cases = {
      {"--bogus"},
      {"--scene"},
      {"--scene", "11"},
      {"--scene", "-1"},
      {"--scene", "2x"},
      {"--frames", "ten"},
      {"--fixed-dt", "0"},
      {"--fixed-dt", "abc"},
      {"--fixed-dt", "nan"},
      {"--seed", "-5"},
      {"--data-dir"},
      // Numbers parse one way for every option: decimal only, no spaces, no sign "+".
      {"--fixed-dt", " 0.5"},
      {"--fixed-dt", "0x1p-3"},
      {"--fixed-dt", "+0.5"},
      {"--fixed-dt", "inf"},
      {"--fixed-dt", "0.5 "},
      {"--scene", " 3"},
      {"--scene", "+3"},
      {"--frames", "0x10"},
      {"--seed", " 1"},
      {"--size", " 64x48"},
      {"--size", "64x 48"},
      {"--size"},
      {"--size", "0x100"},
      {"--size", "100x"},
      {"--size", "x100"},
      {"--size", "abc"},
      {"--size", "640*480"},
      {"--size", "20000x10"},
      {"--size", "64x48x2"},
      {"--size", "-64x48"},
      {"--screenshot"},
      {"--screenshot", ""},
      {"--screenshot", "/no/such/folder/x.png"},
      {"--screenshot", "/tmp"},
      {"--autoplay-report"},
      {"--autoplay-report", "report.txt"},
      {"--balance-report"},
      {"--balance-seeds", "2"},
      {"--balance-report", "out", "--balance-jobs", "0"},
      {"--balance-report", "out", "--balance-frames", "ten"},
      {"--balance-report", "out", "--balance-seeds", "0"},
  };
  // Each case starts a process of its own, and the checks below are EXPECTs, so one wrong answer
  // does not hide the cases after it.
  for (const auto& args : cases) {
    auto r = runProcess(TANKWAVES_EXE, args);
    EXPECT_EQ(r.exitCode, 2) << args[0];
    // rfind with start position 0 can match only at index 0, so this is a prefix test: 0 when the
    // line begins with "tankwaves: ", npos otherwise.
    EXPECT_EQ(firstLine(r.err).rfind("tankwaves: ", 0), 0u) << r.err;
    EXPECT_NE(r.err.find("usage: tankwaves [options]"), std::string::npos);
    // The usage that follows an error belongs on standard error, unlike the one --help prints, so
    // a caller that reads standard output gets nothing from a refused command line.
    EXPECT_TRUE(r.out.empty());
  }
}

TEST(CommandLine, AHugeBadOptionIsQuotedShort) {
  // Two dashes and 100000 letters make the 100002 bytes that the message must give as the length.
  const std::string huge = "--" + std::string(100'000, 'x');  // near the system's limit of one argument
  auto r = runProcess(TANKWAVES_EXE, {huge});
  EXPECT_EQ(r.exitCode, 2);
  // Only the first line is bounded, as the usage follows it. The check below also cuts its own
  // failure text to 300 characters, so a regression does not flood the log.
  EXPECT_LT(firstLine(r.err).size(), 300u);
  EXPECT_NE(firstLine(r.err).find("100002 bytes"), std::string::npos) << firstLine(r.err).substr(0, 300);
}

TEST(CommandLine, HelpAndVersion) {
  auto help = runProcess(TANKWAVES_EXE, {"--help"});
  EXPECT_EQ(help.exitCode, 0);
  EXPECT_EQ(help.out.rfind("usage: tankwaves [options]", 0), 0u);
  auto version = runProcess(TANKWAVES_EXE, {"--version"});
  EXPECT_EQ(version.exitCode, 0);
  // The whole output is compared, so an additional line on standard output would fail here. The
  // version literal is joined to its neighbours at compile time.
  EXPECT_EQ(version.out, "tankwaves " TANKWAVES_VERSION "\n");
}

TEST(CommandLine, WithoutADisplayItSaysSoAndExitsWith1) {
  TempFolder data;
  // runProcess unsets a variable whose value is empty, so both display names are gone from the
  // child. Naming the x11 driver keeps SDL from trying another one that might still start.
  auto r = runProcess(TANKWAVES_EXE, {"--data-dir", data.path().string(), "--frames", "1"},
                      {"DISPLAY=", "WAYLAND_DISPLAY=", "SDL_VIDEODRIVER=x11"});  // no X server to reach
  EXPECT_EQ(r.exitCode, 1);
  EXPECT_NE(r.err.find("no display"), std::string::npos) << r.err;
}

TEST(CommandLine, HeadlessRunDumpsTheStoreAndTheScene) {
  TempFolder data;
  // Neither "new" nor "dir" exists yet, so the run has to create both levels before it can open
  // the store. The two dumps share standard output, the store first.
  auto r =
      runProcess(TANKWAVES_EXE, {"--headless", "--data-dir", (data.path() / "new" / "dir").string(), "--scene", "5",
                                 "--frames", "3", "--seed", "9", "--fixed-dt", "0.02", "--dump-store", "--dump-scene"});
  ASSERT_EQ(r.exitCode, 0) << r.err;
  // A first start on scene 5 still writes the fifteen defaults, then the scene's objects follow.
  EXPECT_EQ(r.out.rfind("Bomba\tint\t5\nClassicLevels\tint\t1\nCoins\tint\t50\n", 0), 0u) << r.out;
  EXPECT_NE(r.out.find("Music\tfloat\t1\n"), std::string::npos);
  // This row comes from the scene dump, so finding it shows that the second dump was written to
  // the same output as the first.
  EXPECT_NE(r.out.find("Boot\tUntagged\t0\t1\t0\t0\t0\tPrefsCheck\n"), std::string::npos) << r.out;
  EXPECT_NE(r.out.find("LoadLanguage\tstring\t"), std::string::npos);
  EXPECT_TRUE(std::filesystem::exists(data.path() / "new" / "dir" / "store.sqlite3"));

  // The store outlives the run: a second run sees the same values.
  auto again = runProcess(TANKWAVES_EXE, {"--headless", "--data-dir", (data.path() / "new" / "dir").string(),
                                          "--frames", "0", "--dump-store"});
  // The first output goes on with a scene dump that this run did not ask for, so only the start is
  // compared. The three rows checked above take 12 + 20 + 13 = 45 characters, and the other 15
  // reach into the rows after them.
  EXPECT_EQ(again.out.substr(0, 60), r.out.substr(0, 60));
}

TEST(CommandLine, ScreenshotIsAPngOfTheRequestedSize) {
  struct Case {
    std::vector<std::string> extra;
    int width, height;
  };
  const Case cases[] = {
      {{}, 1920, 1080},  // headless default, one frame
      {{"--size", "320x200"}, 320, 200},
      {{"--size", "64x48", "--frames", "3"}, 64, 48},
      {{"--frames", "0", "--size", "100x100"}, 100, 100},  // no frame run: the scene as loaded
  };
  for (const Case& c : cases) {
    // A new folder for each case means that neither a picture nor a store from the case before can
    // make this one pass.
    TempFolder data;
    const auto file = data.path() / "shot.png";
    std::vector<std::string> args{"--headless", "--data-dir", data.path().string(), "--screenshot", file.string()};
    // The case's own options go after the common ones; the first case adds none and so tests the
    // default size.
    args.insert(args.end(), c.extra.begin(), c.extra.end());
    auto r = runProcess(TANKWAVES_EXE, args);
    ASSERT_EQ(r.exitCode, 0) << r.err;
    // Decoding the file proves more than its existence would. The surface belongs to the test, and
    // the null check has to stop the test before the size is read through the pointer.
    SDL_Surface* png = IMG_Load(file.c_str());
    ASSERT_NE(png, nullptr) << IMG_GetError();
    EXPECT_EQ(png->w, c.width);
    EXPECT_EQ(png->h, c.height);
    SDL_FreeSurface(png);
  }
}

TEST(CommandLine, LevelSheetWritesOnePictureOfAllLevels) {
  TempFolder out;
  const auto file = out.path() / "levels.png";
  auto r = runProcess(TANKWAVES_EXE, {"--level-sheet", file.string()});
  ASSERT_EQ(r.exitCode, 0) << r.err;
  // file_size throws when the file is missing, so its existence is asserted first to get a plain
  // failure.
  ASSERT_TRUE(std::filesystem::exists(file));
  EXPECT_GT(std::filesystem::file_size(file), 10000u) << "sixty fields of tiles, not an empty picture";
}
