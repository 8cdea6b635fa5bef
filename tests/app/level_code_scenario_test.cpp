// A field goes from one game to another as a level code: the scenario script
// tests/scenarios/level_code_share.txt draws a field in the editor and SHAREs it; its code, read
// off the share panel, is imported from the command line into another slot, and a third run
// plays that slot and finds the field it drew.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "app/run_process.h"
#include "harness/temp_folder.h"
#include "levels/level_code.h"
#include "levels/level_grid.h"
#include "levels/tile_code.h"
#include "levels/tile_templates.h"

using testing_support::runProcess;
using testing_support::TempFolder;

namespace {

std::vector<std::string> fieldsOf(const std::string& line) {
  std::vector<std::string> fields;
  std::istringstream in(line);
  for (std::string f; std::getline(in, f, '\t');) fields.push_back(f);
  return fields;
}

// The value of the interface dump's line for `path`.
std::string uiValue(const std::string& dump, const std::string& path) {
  std::istringstream lines(dump);
  for (std::string line; std::getline(lines, line);) {
    const auto f = fieldsOf(line);
    if (!f.empty() && f[0] == path && f.size() == 9) return f[8];
  }
  return "";
}

// The tile names of the field in a scene dump, by their place: "name x y" per cell.
std::vector<std::string> boardCells(const std::string& dump) {
  std::vector<std::string> cells;
  std::istringstream lines(dump);
  for (std::string line; std::getline(lines, line);) {
    const auto f = fieldsOf(line);
    if (f.size() < 6 || f[0].rfind("Board/", 0) != 0 || f[0].find('/', 6) != std::string::npos) continue;
    cells.push_back(f[0].substr(6) + " " + f[4] + " " + f[5]);
  }
  return cells;
}

std::vector<std::string> expectedCells(const levels::LevelGrid& grid) {
  std::vector<std::string> cells;
  for (int x = -12; x < 18; x += 2)
    for (int y = -12; y < 14; y += 2) {
      const int row = (12 - y) / 2, column = (x + 12) / 2;
      const std::int32_t code = levels::isKeptClear(x, y) ? levels::kEmpty : grid[row][column];
      cells.push_back(std::string(levels::tileName(code)) + " " + std::to_string(x) + " " + std::to_string(y));
    }
  return cells;
}

std::vector<std::string> headless(const TempFolder& data, std::vector<std::string> args) {
  args.insert(args.begin(),
              {"--headless", "--seed", "1", "--fixed-dt", "0.0166667", "--data-dir", data.path().string()});
  return args;
}

}  // namespace

TEST(LevelCodeScenario, AFieldSharedInTheEditorIsImportedFromTheCommandLineAndPlayed) {
  TempFolder data;
  const std::string script = std::string(TANKWAVES_SOURCE_DIR) + "/tests/scenarios/level_code_share.txt";
  auto shared = runProcess(TANKWAVES_EXE, headless(data, {"--replay", script, "--dump-ui", "--dump-store"}));
  ASSERT_EQ(shared.exitCode, 0) << shared.err;
  const std::string shown = uiValue(shared.out, "SlotPanelCanvas/SharePanel/LevelCode");
  ASSERT_FALSE(shown.empty()) << shared.out;
  EXPECT_EQ(uiValue(shared.out, "SlotPanelCanvas/SharePanel/ShareStatus"), "COPIED TO THE CLIPBOARD");
  for (int slot = 1; slot <= 12; ++slot)
    EXPECT_EQ(shared.out.find("\nLevels" + std::to_string(slot) + "\t"), std::string::npos) << "sharing saves no slot";

  // The row the script drew: row 0 from column 1 on.
  levels::LevelGrid drawn;
  const std::int32_t row[] = {levels::kBrick, levels::kBrick, levels::kWater,       levels::kWater,    levels::kMetal,
                              levels::kBush,  levels::kIce,   levels::kBrickBottom, levels::kMetalLeft};
  for (std::size_t i = 0; i < std::size(row); ++i) drawn[0][static_cast<int>(i) + 1] = row[i];
  const levels::LevelCodeRead read = levels::readLevelCode(shown);
  ASSERT_TRUE(read.taken()) << shown << ": " << read.reason;
  EXPECT_EQ(*read.grid, drawn);

  // The code as shown (in groups) goes into slot 6 from the command line.
  auto imported =
      runProcess(TANKWAVES_EXE, {"--data-dir", data.path().string(), "--import-level", shown, "--slot", "6"});
  ASSERT_EQ(imported.exitCode, 0) << imported.err;
  EXPECT_EQ(runProcess(TANKWAVES_EXE, {"--data-dir", data.path().string(), "--export-level", "6"}).out,
            levels::writeLevelCode(drawn) + "\n");

  // Slot 6 played from the custom level screen is the field drawn.
  const auto play = data.path() / "play.txt";
  std::ofstream(play) << "wait 2\nclick PLAY GAMES\nwait 1\nclick PLAY CUSTOM LEVEL\nwait 2\nclick PLAY\nwait 1\n"
                         "click 6\nwait 3\nexpect-store LevelsEditLoad 6\n";
  auto played = runProcess(TANKWAVES_EXE, headless(data, {"--replay", play.string(), "--dump-scene"}));
  ASSERT_EQ(played.exitCode, 0) << played.err;
  EXPECT_EQ(boardCells(played.out), expectedCells(drawn));
}
