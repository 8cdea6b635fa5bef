// --export-level, --import-level and --play-level through the real executable: a code goes into a
// slot and comes back out the same, a refused code or slot writes nothing, and a code is played
// as its slot would be without the store's slots or "LevelsEditLoad" changing.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "app/run_process.h"
#include "engine/store/store.h"
#include "harness/temp_folder.h"
#include "levels/builtin_levels.h"
#include "levels/level_code.h"
#include "levels/level_grid.h"
#include "levels/tile_code.h"

using testing_support::runProcess;
using testing_support::TempFolder;

namespace {

// Without a newline `find` gives `npos` and `substr` returns the whole string, so empty output
// yields an empty line, not an error.
std::string firstLine(const std::string& s) { return s.substr(0, s.find('\n')); }

// The result of `resolvedLevel` is dereferenced unchecked, so `n` must be a level that the set
// has.
std::string codeOf(levels::LevelSet set, int n) { return levels::writeLevelCode(*levels::resolvedLevel(set, n)); }

// The store of `folder` as `--dump-store` would list it, read directly.
std::string storeDump(const std::filesystem::path& folder) {
  auto store = engine::Store::open(folder / "store.sqlite3");
  std::string out;
  // An entry's string and integer are written back to back with no type, which is why expectations
  // for a stored level end in "0": slot 5 reads "Levels5=", the level text, then the unused
  // integer 0.
  for (const engine::StoreEntry& e : store->entries()) out += e.key + "=" + e.s + std::to_string(e.i) + "\n";
  return out;
}

// The lines of a scene dump for the field's cells: "Board/<tile> ... x y".
std::string fieldLines(const std::string& dump) {
  std::string out;
  // A last line without a newline ends at `dump.size()`; `at` then becomes one more than the size
  // and the loop stops.
  for (std::size_t at = 0; at < dump.size();) {
    std::size_t end = dump.find('\n', at);
    if (end == std::string::npos) end = dump.size();
    const std::string line = dump.substr(at, end - at);
    // `rfind` with position 0 tests for the prefix alone. The second search starts at 6, just past
    // the slash of "Board/", so a line with a further slash, such as a child object's path, is
    // left out.
    if (line.rfind("Board/", 0) == 0 && line.find('/', 6) == std::string::npos) out += line + "\n";
    at = end + 1;
  }
  return out;
}

// The folder goes in front so that the case's own options keep their place at the end: a trailing
// "--slot" still has nothing after it to take as its value. `args` is a copy, so the caller's list
// stays as it was.
std::vector<std::string> withData(const TempFolder& data, std::vector<std::string> args) {
  args.insert(args.begin(), {"--data-dir", data.path().string()});
  return args;
}

}  // namespace

TEST(LevelCodeOptions, MalformedOptionsExitWith2AndTouchNoStore) {
  const std::string code = codeOf(levels::LevelSet::Classic, 3);
  // These are mistakes in the command line itself: a missing or non-numeric value (a leading space
  // counts as one), `--import-level` and `--slot` without each other, and options that exclude one
  // another. They exit with 2, while a well-formed request that is refused exits with 1.
  const std::vector<std::vector<std::string>> cases = {
      {"--export-level"},
      {"--export-level", "three"},
      {"--export-level", " 3"},
      {"--import-level"},
      {"--import-level", code},
      {"--slot", "3"},
      {"--import-level", code, "--slot"},
      {"--import-level", code, "--slot", "x"},
      {"--import-level", code, "--slot", "2", "--export-level", "2"},
      {"--play-level"},
      {"--play-level", code, "--scene", "4"},
      {"--play-level", code, "--store-panel"},
      {"--play-level", code, "--import-level", code, "--slot", "1"},
      {"--play-level", code, "--export-level", "1"},
  };
  for (const auto& args : cases) {
    // A new folder per case, so a store file found afterwards can be blamed on this case.
    TempFolder data;
    auto r = runProcess(TANKWAVES_EXE, withData(data, args));
    EXPECT_EQ(r.exitCode, 2) << args[0] << " " << r.err;
    EXPECT_EQ(firstLine(r.err).rfind("tankwaves: ", 0), 0u) << r.err;
    EXPECT_NE(r.err.find("usage: tankwaves [options]"), std::string::npos);
    EXPECT_TRUE(r.out.empty());
    EXPECT_FALSE(std::filesystem::exists(data.path() / "store.sqlite3")) << args[0];
  }
}

TEST(LevelCodeOptions, ACodeGoesIntoASlotAndComesBackOutTheSame) {
  TempFolder data;
  // Both codes go into slot 5, so the second pass also proves that an import overwrites a slot
  // that is already filled.
  for (const std::string& code : {codeOf(levels::LevelSet::Classic, 12), codeOf(levels::LevelSet::New, 9)}) {
    auto in = runProcess(TANKWAVES_EXE, withData(data, {"--import-level", code, "--slot", "5"}));
    ASSERT_EQ(in.exitCode, 0) << in.err;
    EXPECT_TRUE(in.out.empty());
    auto out = runProcess(TANKWAVES_EXE, withData(data, {"--export-level", "5"}));
    ASSERT_EQ(out.exitCode, 0) << out.err;
    EXPECT_EQ(out.out, code + "\n") << "the second import replaced the first";
  }
  // The slot holds the level text of the code's grid, and nothing else was written.
  const std::string text = levels::writeLevelText(*levels::readLevelCode(codeOf(levels::LevelSet::New, 9)).grid);
  // The whole store is compared, so a default or setting written by any of the four runs would
  // fail here as an extra line.
  EXPECT_EQ(storeDump(data.path()), "Levels5=" + text + "0\n");

  // A code written by hand, grouped, in small letters and as a link, goes in too.
  const std::string code = codeOf(levels::LevelSet::Classic, 40);
  std::string grouped = levels::groupedLevelCode(code);
  // The cast to `unsigned char` is needed because `tolower` is undefined for negative `char`
  // values.
  for (char& ch : grouped) ch = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
  for (const std::string& given : {grouped, "https://example.org/tankwaves.html?level=" + code}) {
    auto in = runProcess(TANKWAVES_EXE, withData(data, {"--import-level", given, "--slot", "12"}));
    ASSERT_EQ(in.exitCode, 0) << in.err;
    // Whatever form was given, the export is the plain code again, because it is written anew from
    // the stored field.
    EXPECT_EQ(runProcess(TANKWAVES_EXE, withData(data, {"--export-level", "12"})).out, code + "\n");
  }
}

TEST(LevelCodeOptions, ARefusedCodeOrSlotExitsWith1WithItsReasonAndWritesNothing) {
  const std::string code = codeOf(levels::LevelSet::Classic, 7);
  std::string damaged = code;
  // The replacement always differs from what was there: an 'A' becomes 'B' and anything else
  // becomes 'A'. One changed character is enough for the check to fail.
  damaged[10] = damaged[10] == 'A' ? 'B' : 'A';
  struct Case {
    std::vector<std::string> args;
    std::string reason;
  };
  // Each reason is searched for as a part of the message. Slots 0 and 13 lie just outside the
  // range 1 to 12, and -4 is a number, so it is refused here with 1 and not as a malformed option.
  // Slot 3 is in range but was never filled. Replacing the first two characters with "2." changes
  // the format number and keeps the rest of the code.
  const Case cases[] = {
      {{"--import-level", "", "--slot", "2"}, "the level code is refused: the code is empty"},
      {{"--import-level", "hello", "--slot", "2"}, "refused: not a level code"},
      {{"--import-level", "2." + code.substr(2), "--slot", "2"}, "made by a newer version of the game"},
      {{"--import-level", damaged, "--slot", "2"}, "its check does not match"},
      {{"--import-level", code.substr(0, 30), "--slot", "2"}, "the code is damaged"},
      {{"--import-level", code, "--slot", "0"}, "there is no slot 0: the custom slots are 1 to 12"},
      {{"--import-level", code, "--slot", "13"}, "there is no slot 13"},
      {{"--import-level", code, "--slot", "-4"}, "there is no slot -4"},
      {{"--export-level", "0"}, "there is no slot 0"},
      {{"--export-level", "99"}, "there is no slot 99"},
      {{"--export-level", "3"}, "slot 3 holds no level"},
      {{"--headless", "--play-level", damaged}, "its check does not match"},
      {{"--headless", "--play-level", "9.ABC"}, "format 9, made by a newer version"},
  };
  TempFolder data;
  {
    // Slot 2 is filled beforehand because the refused imports aim at it: an overwrite would show
    // as a changed value. The inner block ends `store` before the game opens the same file.
    auto store = engine::Store::open(data.path() / "store.sqlite3");
    store->setString("Levels2", "1/2/3/");
    store->setInt("LevelsEditLoad", 2);
  }
  const std::string before = storeDump(data.path());
  for (const Case& c : cases) {
    auto r = runProcess(TANKWAVES_EXE, withData(data, c.args));
    EXPECT_EQ(r.exitCode, 1) << c.args[1] << ": " << r.err;
    EXPECT_NE(r.err.find("tankwaves: "), std::string::npos);
    EXPECT_NE(r.err.find(c.reason), std::string::npos) << r.err;
    EXPECT_TRUE(r.out.empty()) << r.out;
    // Compared after every run, so the failure names the case that wrote something.
    EXPECT_EQ(storeDump(data.path()), before) << c.args[1];
  }
  // A refused code stops before a store is even made.
  TempFolder fresh;
  EXPECT_EQ(runProcess(TANKWAVES_EXE, withData(fresh, {"--import-level", damaged, "--slot", "1"})).exitCode, 1);
  EXPECT_EQ(runProcess(TANKWAVES_EXE, withData(fresh, {"--headless", "--play-level", damaged})).exitCode, 1);
  EXPECT_FALSE(std::filesystem::exists(fresh.path() / "store.sqlite3"));
}

TEST(LevelCodeOptions, AFieldWithTheBaseOutOfReachIsTakenWithAWarning) {
  levels::LevelGrid grid;
  // Water across the full width of row 2 cuts the rows above it from those below, leaving no
  // column as a way round. The other cells keep the grid's empty default.
  for (int c = 0; c < levels::kGridColumns; ++c) grid[2][c] = levels::kWater;
  TempFolder data;
  auto r = runProcess(TANKWAVES_EXE, withData(data, {"--import-level", levels::writeLevelCode(grid), "--slot", "1"}));
  ASSERT_EQ(r.exitCode, 0) << r.err;
  EXPECT_NE(r.err.find("tankwaves: warning: the base cannot be reached from the left, middle and right entries"),
            std::string::npos)
      << r.err;
  // The warning changes nothing in what is saved: the slot holds the field exactly as the code
  // gave it.
  EXPECT_EQ(storeDump(data.path()), "Levels1=" + levels::writeLevelText(grid) + "0\n");
}

TEST(LevelCodeOptions, ExportingADamagedSlotGivesTheFieldTheBattleBuildsWithAWarning) {
  TempFolder data;
  levels::LevelGrid expected = *levels::resolvedLevel(levels::LevelSet::New, 2);
  levels::LevelGrid stored = expected;
  // The two grids differ in this one cell: 42 is no tile code, so the export must give an empty
  // cell there and count it as 1 in the warning.
  stored[4][4] = 42;
  expected[4][4] = levels::kEmpty;
  {
    auto store = engine::Store::open(data.path() / "store.sqlite3");
    store->setString("Levels4", levels::writeLevelText(stored));
    store->setString("Levels6", "4/4/4/");  // short: the rest is empty, as the battle builds it
  }
  auto r = runProcess(TANKWAVES_EXE, withData(data, {"--export-level", "4"}));
  ASSERT_EQ(r.exitCode, 0) << r.err;
  EXPECT_EQ(r.out, levels::writeLevelCode(expected) + "\n");
  EXPECT_NE(r.err.find("warning: slot 4 has 1 cell(s) with a code that is no tile"), std::string::npos) << r.err;
  levels::LevelGrid three;
  // The three values of "4/4/4/" fill row 0 from column 0 rightwards, so the text runs along a row
  // first, and 4 reads back as brick.
  three[0][0] = three[0][1] = three[0][2] = levels::kBrick;
  EXPECT_EQ(runProcess(TANKWAVES_EXE, withData(data, {"--export-level", "6"})).out,
            levels::writeLevelCode(three) + "\n");
}

TEST(LevelCodeOptions, PlayingACodeBuildsTheFieldItsSlotWouldAndLeavesTheSlotsAlone) {
  const levels::LevelGrid grid = *levels::resolvedLevel(levels::LevelSet::Classic, 21);
  // Seed, time step and frame count are the same for both runs, about half a second of play (30 x
  // 0.0166667), so the two scene dumps can be compared line by line.
  const std::vector<std::string> run = {"--headless", "--seed",   "4",  "--fixed-dt",
                                        "0.0166667",  "--frames", "30", "--dump-scene"};
  TempFolder bySlot;
  {
    auto store = engine::Store::open(bySlot.path() / "store.sqlite3");
    store->setString("Levels8", levels::writeLevelText(grid));
    // The slot run finds its field through this key: scene 10 is opened with 8 stored here. The
    // run by code passes no `--scene`, since the two options exclude each other.
    store->setInt("LevelsEditLoad", 8);
  }
  std::vector<std::string> slotArgs = run;
  slotArgs.insert(slotArgs.end(), {"--scene", "10"});
  auto slot = runProcess(TANKWAVES_EXE, withData(bySlot, slotArgs));
  ASSERT_EQ(slot.exitCode, 0) << slot.err;

  TempFolder byCode;
  {
    auto store = engine::Store::open(byCode.path() / "store.sqlite3");
    // A decoy: slot 1 holds another field and is the one selected. If the code were ignored the
    // boards would differ, and if it were saved on the way these two entries would change.
    store->setString("Levels1", "9/9/9/");
    store->setInt("LevelsEditLoad", 1);
  }
  std::vector<std::string> codeArgs = run;
  codeArgs.insert(codeArgs.end(), {"--play-level", levels::writeLevelCode(grid), "--dump-store"});
  auto code = runProcess(TANKWAVES_EXE, withData(byCode, codeArgs));
  ASSERT_EQ(code.exitCode, 0) << code.err;
  const std::string field = fieldLines(slot.out);
  // Guards the comparison below, which two empty strings would also pass: the slot run must list
  // one line for every cell.
  EXPECT_EQ(std::count(field.begin(), field.end(), '\n'), levels::kGridCells);
  EXPECT_EQ(fieldLines(code.out), field);
  EXPECT_NE(code.out.find("Levels1\tstring\t9/9/9/\n"), std::string::npos) << "the slot is not written";
  EXPECT_NE(code.out.find("LevelsEditLoad\tint\t1\n"), std::string::npos) << "nor the slot to open";
  // This folder never had a slot 8, so the name must not turn up in its store listing.
  EXPECT_EQ(code.out.find("Levels8"), std::string::npos);
}
