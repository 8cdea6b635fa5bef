// --store-panel through the real executable: a replay that types a name and raises the
// highscore, a second run that shows them, and the option's one conflict.
#include <gtest/gtest.h>

#include <fstream>

#include "app/run_process.h"
#include "harness/temp_folder.h"

using testing_support::runProcess;
using testing_support::TempFolder;

namespace {

// The line of the interface dump for `path`, without its rectangle: PATH KIND ACTIVE USABLE VALUE.
std::string uiLine(const std::string& dump, const std::string& path) {
  // The tab ends the path, so a search for "Canvas/StorePanel/Highscore" does not stop at
  // "HighscoreUp".
  auto at = dump.find(path + "\t");
  if (at == std::string::npos) return "";
  std::string line = dump.substr(at, dump.find('\n', at) - at);
  std::vector<std::string> fields;
  // Splits at each tab and keeps empty fields, so an empty value still counts as the ninth. The
  // last field has no tab after it, and substr then takes the rest of the line.
  for (std::size_t from = 0;;) {
    auto tab = line.find('\t', from);
    fields.push_back(line.substr(from, tab - from));
    if (tab == std::string::npos) break;
    from = tab + 1;
  }
  // Fields 4 to 7 are the rectangle and are left out, so a change of layout does not break the
  // tests. A line of another shape is returned whole and shows up in the failed comparison.
  if (fields.size() != 9) return line;
  return fields[0] + "\t" + fields[1] + "\t" + fields[2] + "\t" + fields[3] + "\t" + fields[8];
}

}  // namespace

TEST(StorePanelOption, AReplayTypesANameAndTheNextRunShowsIt) {
  TempFolder data;
  const auto script = data.path() / "panel.txt";
  // The stream is a temporary, so the script is flushed and closed before the game starts. The
  // doubled backslash puts the four characters \x20 into the script, and the store must then hold
  // a space there. Backspace takes the "k" from "ok", which leaves "Zoë 東京 o".
  std::ofstream(script) << "click #PlayerName\n"
                           "text Zoë\\x20東京 ok\n"
                           "wait 1\n"
                           "key press backspace\n"
                           "wait 2\n"
                           "click #HighscoreUp\n"
                           "wait 1\n"
                           "expect-store PlayerName Zoë 東京 o\n"
                           "expect-store Highscore 100\n";
  const std::string dir = data.path().string();
  auto run = runProcess(TANKWAVES_EXE, {"--headless", "--store-panel", "--data-dir", dir, "--fixed-dt", "0.0166667",
                                        "--replay", script.string(), "--dump-store"});
  ASSERT_EQ(run.exitCode, 0) << run.err;
  EXPECT_EQ(run.out, "Highscore\tint\t100\nPlayerName\tstring\tZoë 東京 o\n") << "the panel's keys and no others";

  // This process gets the same data folder but no script, so the name and the 100 it shows can
  // only come from the store.
  auto again =
      runProcess(TANKWAVES_EXE, {"--headless", "--store-panel", "--data-dir", dir, "--frames", "1", "--dump-ui"});
  ASSERT_EQ(again.exitCode, 0) << again.err;
  EXPECT_EQ(uiLine(again.out, "Canvas/StorePanel/PlayerName"),
            "Canvas/StorePanel/PlayerName\ttextfield\t1\t1\tZoë 東京 o");
  EXPECT_EQ(uiLine(again.out, "Canvas/StorePanel/Highscore"), "Canvas/StorePanel/Highscore\tlabel\t1\t1\t100");
  EXPECT_EQ(uiLine(again.out, "Canvas/StorePanel/Progress"), "Canvas/StorePanel/Progress\tslider\t1\t1\t0");
}

TEST(StorePanelOption, ItOpensInsteadOfAScene) {
  auto r = runProcess(TANKWAVES_EXE, {"--store-panel", "--scene", "3"});
  EXPECT_EQ(r.exitCode, 2);
  // The message has to name --store-panel, so a refusal that spoke of the scene alone would not
  // pass.
  EXPECT_NE(r.err.find("--store-panel"), std::string::npos) << r.err;
  EXPECT_NE(r.err.find("usage"), std::string::npos);
}
