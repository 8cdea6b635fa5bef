// The three battle fields: a built-in level (scene 8), a saved custom level (scene 10) and a
// generated one (scene 4), built by the real scenes and by the components alone.
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <vector>

#include "core/scene_numbers.h"
#include "field_test_support.h"
#include "harness/harness.h"
#include "levels/board_manager.h"
#include "levels/builtin_levels.h"
#include "levels/field_build.h"
#include "levels/load_board.h"
#include "levels/load_board_from_code.h"
#include "levels/tile_code.h"
#include "warning_capture.h"

namespace levels {
namespace {

using testing::tileNames;
using testing_support::Harness;

// The tile names a field of `grid` has, in build order.
std::vector<std::string> expectedNames(const LevelGrid& grid) {
  // Names run column by column from the left, bottom cell first: x = -12, y = -12 is row 12,
  // column 0, and the last name, x = 16, y = 12, is row 0, column 14. The order has to match the
  // order in which a builder adds its tiles, since the lists are compared index by index.
  std::vector<std::string> names;
  for (int x = -12; x <= 16; x += 2) {
    for (int y = -12; y <= 12; y += 2) {
      const int row = (12 - y) / 2;
      const int column = (x + 12) / 2;
      // A kept-clear cell is expected as "Empty" even where the grid holds another code, so the
      // grid's own code must not be looked up for it.
      names.emplace_back(isKeptClear(x, y) ? "Empty" : std::string(tileName(grid[row][column])));
    }
  }
  return names;
}

// 195 is 15 columns times 13 rows.
std::vector<std::string> allEmpty() { return std::vector<std::string>(195, "Empty"); }

class BoardBuilders : public ::testing::Test {
 protected:
  // The level flags and grids are static members, so they outlive the fixture's harness. Without a
  // reset the level chosen by one test would still be chosen in the next, and the "no set chosen"
  // check would depend on test order.
  void SetUp() override { testing::resetLevelState(); }
  void TearDown() override { testing::resetLevelState(); }

  // The field of a freshly loaded scene, after its first frame.
  std::vector<std::string> fieldOf(int scene) {
    // The board is looked for only after the first frame. If there is none, the empty list cannot
    // equal a 195-name expectation, so the calling test fails instead of reading a null pointer.
    h.load(scene);
    h.step();
    const engine::Object* board = findBoard(h.world());
    if (!board) return {};
    return tileNames(*board);
  }
  Harness h;
};

TEST_F(BoardBuilders, LevelBattleBuildsTheChosenBuiltInLevel) {
  EXPECT_EQ(fieldOf(core::LevelBattle), allEmpty()) << "no set chosen in this run";

  // The flag picks the set and the static grid supplies the cells; both must be in place before
  // the scene is loaded.
  ClassicLevels::classiclevelload = 1;
  ClassicLevels::classicLevel = *classicGrid(1);
  EXPECT_EQ(fieldOf(core::LevelBattle), expectedNames(*classicGrid(1)));

  Levels::newlevelload = 1;
  ClassicLevels::classiclevelload = 0;
  // Level 9 of the new set is kept as text, so this step also covers a grid that was read from
  // text.
  Levels::NewLevel = *resolvedLevel(LevelSet::New, 9);
  EXPECT_EQ(fieldOf(core::LevelBattle), expectedNames(Levels::NewLevel));

  ClassicLevels::classiclevelload = 1;  // both flags: no level is chosen
  EXPECT_EQ(fieldOf(core::LevelBattle), allEmpty());
}

TEST_F(BoardBuilders, ARestartedLevelBattleRebuildsTheSameLevel) {
  ClassicLevels::classiclevelload = 1;
  ClassicLevels::classicLevel = *resolvedLevel(LevelSet::Classic, 30);
  const auto first = fieldOf(core::LevelBattle);
  // Loading the scene again is the restart. The check against the grid that follows is needed too,
  // because two equally wrong fields would still match each other.
  EXPECT_EQ(fieldOf(core::LevelBattle), first);
  EXPECT_EQ(first, expectedNames(ClassicLevels::classicLevel));
}

TEST_F(BoardBuilders, CustomBattleBuildsTheSavedSlot) {
  LevelGrid grid;
  // The pattern tells rows from columns: row 1, column 2 gets 5 while row 2, column 1 gets 4, so a
  // reader that swapped the two would be noticed.
  for (int r = 0; r < kGridRows; ++r)
    for (int c = 0; c < kGridColumns; ++c) grid[r][c] = (r + 2 * c) % kTileCodeCount;
  h.store().setString("Levels3", writeLevelText(grid));
  h.store().setString("Levels4", writeLevelText(*classicGrid(2)));
  h.store().setInt("LevelsEditLoad", 3);
  EXPECT_EQ(fieldOf(core::CustomBattle), expectedNames(grid));
  EXPECT_EQ(fieldOf(core::CustomBattle), expectedNames(grid)) << "a restart reads the slot again";
  // Both slots hold a text from the start, so only the changed slot number can switch the field.
  h.store().setInt("LevelsEditLoad", 4);
  EXPECT_EQ(fieldOf(core::CustomBattle), expectedNames(*classicGrid(2)));
}

TEST_F(BoardBuilders, CustomBattleWithoutALevelTextBuildsAnEmptyField) {
  struct Case {
    const char* what;
    int slot;
  };
  h.store().setInt("Levels6", 42);  // a key of the wrong kind reads as an empty text
  // Slot 5 has no key in the store at all, while slot 6 has a key that holds an integer.
  const Case cases[] = {{"no slot chosen", 0}, {"an empty slot", 5}, {"a slot holding a number", 6}};
  for (const Case& c : cases) {
    h.store().setInt("LevelsEditLoad", c.slot);
    EXPECT_EQ(fieldOf(core::CustomBattle), allEmpty()) << c.what;
  }
}

TEST_F(BoardBuilders, ADamagedOrShortTextBuildsWhatItHoldsAndNeverFails) {
  levels::testing::WarningCapture warnings;
  struct Case {
    const char* what;
    std::string text;
    std::map<std::pair<int, int>, std::int32_t> cells;  // (row, column) -> code
    const LevelGrid* rest = nullptr;                    // the other cells; all 0 when null
  };
  const std::string full = writeLevelText(*classicGrid(1));
  // A skipped item uses up no cell: in the junk text x, the number too large for a code, "4 4" and
  // the control character drop out, so 1, 2 and 3 land in columns 0, 1 and 2. The text without
  // slashes is a single item that is too large, which leaves the field empty. Codes such as -5 and
  // 77 do take a cell.
  const Case cases[] = {
      {"short", "0/4/9/", {{{0, 1}, 4}, {{0, 2}, 9}}},
      {"junk items are skipped", "1/x/99999999999/4 4/ 2 /\x01/3", {{{0, 0}, 1}, {{0, 1}, 2}, {{0, 2}, 3}}},
      {"codes without a tile", "0/-5/77/9/", {{{0, 1}, -5}, {{0, 2}, 77}, {{0, 3}, 9}}},
      {"no slashes at all", "4444444444444444444444444444444", {}},
      {"values past the last cell", full + "9/9/9/", {}, classicGrid(1)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    h.store().setString("Levels2", c.text);
    h.store().setInt("LevelsEditLoad", 2);
    // The expected grid starts as zeros or as the case's base level, and the listed cells are laid
    // over it. For values past the end the base is the complete level, so the extra 9s must change
    // nothing.
    LevelGrid grid = c.rest ? *c.rest : LevelGrid{};
    for (const auto& [cell, code] : c.cells) grid[cell.first][cell.second] = code;
    EXPECT_EQ(fieldOf(core::CustomBattle), expectedNames(grid));
  }
}

TEST_F(BoardBuilders, LoadBoardReplacesAFieldThatIsAlreadyThere) {
  Harness bare(false);
  // The reference turns false once its object is gone, so it can still be tested after the frame;
  // a plain pointer would dangle.
  const engine::ObjectRef old = &bare.world().create("Board");
  bare.store().setString("Levels1", writeLevelText(*classicGrid(1)));
  bare.store().setInt("LevelsEditLoad", 1);
  auto& builder = bare.world().create("Builder").add<LoadBoard>(makeTileTemplates({}));
  bare.step();
  EXPECT_FALSE(old) << "the earlier field went at the end of the frame";
  ASSERT_NE(builder.boardHolder.get(), nullptr);
  EXPECT_EQ(tileNames(*builder.boardHolder.get()), expectedNames(*classicGrid(1)));
  EXPECT_EQ(builder.Level, *classicGrid(1));
  // The reading position ends just past the grid: 195 codes fill rows 0 to 12, and the column
  // wraps back to 0.
  EXPECT_EQ(builder.ArrayIndexY, 13);
  EXPECT_EQ(builder.ArrayIndexX, 0);
  int boards = 0;
  // The comparison adds 0 or 1 for each root object, so this counts the boards left in the world.
  for (const engine::Object* o : bare.world().roots()) boards += o->name() == "Board";
  EXPECT_EQ(boards, 1);
}

TEST_F(BoardBuilders, TheBuiltInBuilderLooksForNoEarlierField) {
  Harness bare(false);
  engine::Object& earlier = bare.world().create("Board");
  auto& builder = bare.world().create("Builder").add<LoadBoardFromCode>(makeTileTemplates({}));
  bare.step();
  // This builder leaves a board of the same name alone and makes its own beside it, unlike the one
  // in the test above.
  EXPECT_FALSE(earlier.removalPending());
  EXPECT_NE(builder.boardHolder.get(), &earlier);
  EXPECT_EQ(builder.boardHolder->children().size(), 195u);
}

// --- the generator ---

engine::TemplateRef named(const char* name) {
  // The setup function does nothing, so a tile made from this template can be told apart only by
  // its name.
  return engine::makeTemplate(name, [](engine::Object&) {});
}

std::vector<std::string> generate(std::uint64_t seed, TileTemplates list) {
  // A new harness for each call starts the random draws from the given seed, so nothing carries
  // over from an earlier field.
  Harness bare(false, seed);
  auto& generator = bare.world().create("Generator").add<BoardManager>(std::move(list));
  bare.step();
  const engine::Object* board = generator.boardHolder.get();
  return board ? tileNames(*board) : std::vector<std::string>{};
}

TEST(BoardManager, KeptClearCellsGetEntryZeroAndTheRestDrawFromTheWholeList) {
  const auto names = generate(7, {named("Zero"), named("One"), named("Two")});
  ASSERT_EQ(names.size(), 195u);
  std::map<std::string, int> drawn;
  // The index moves on for kept-clear cells as well, which keeps it in step with the build order.
  std::size_t i = 0;
  for (int x = -12; x <= 16; x += 2) {
    for (int y = -12; y <= 12; y += 2, ++i) {
      if (isKeptClear(x, y)) {
        EXPECT_EQ(names[i], "Zero") << x << "," << y;
      } else {
        ++drawn[names[i]];
      }
    }
  }
  // 180 independent draws over three entries: each end of the range turns up.
  EXPECT_EQ(drawn.size(), 3u);
  // The size is checked first because the index operator would add a missing name to the map.
  EXPECT_GT(drawn["Zero"], 0);
  EXPECT_GT(drawn["Two"], 0);
}

TEST(BoardManager, TheSameSeedGivesTheSameFieldAndAnotherSeedAnother) {
  const auto a = generate(1234, {named("Zero"), named("One"), named("Two"), named("Three")});
  const auto b = generate(1234, {named("Zero"), named("One"), named("Two"), named("Three")});
  const auto c = generate(4321, {named("Zero"), named("One"), named("Two"), named("Three")});
  EXPECT_EQ(a, b);
  EXPECT_NE(a, c);
}

TEST(BoardManager, AOneEntryListFillsEveryCell) {
  // Kept-clear and drawn cells give the same name here, since entry zero is the whole list.
  EXPECT_EQ(generate(99, {named("Only")}), std::vector<std::string>(195, "Only"));
}

TEST(BoardManager, SetupSceneAddsASecondFieldBesideTheFirst) {
  Harness bare(false);
  auto& generator = bare.world().create("Generator").add<BoardManager>(TileTemplates{named("Only")});
  bare.step();
  // The pointer is taken before the second setup, which makes boardHolder refer to the new field.
  engine::Object* first = generator.boardHolder.get();
  generator.SetupScene();
  bare.step();
  engine::Object* second = generator.boardHolder.get();
  ASSERT_NE(first, nullptr);
  ASSERT_NE(second, nullptr);
  EXPECT_NE(first, second);
  EXPECT_EQ(first->children().size(), 195u);
  EXPECT_EQ(second->children().size(), 195u);
}

TEST_F(BoardBuilders, RandomLevelIsVariedAndKeepsItsClearCells) {
  const auto names = fieldOf(core::RandomLevel);
  ASSERT_EQ(names.size(), 195u);
  std::set<std::string> kinds(names.begin(), names.end());
  EXPECT_GE(kinds.size(), 6u);
  std::size_t i = 0;
  int open = 0;
  for (int x = -12; x <= 16; x += 2) {
    for (int y = -12; y <= 12; y += 2, ++i) {
      if (isKeptClear(x, y)) {
        EXPECT_EQ(names[i], "Empty");
      }
      open += names[i] == "Empty" || names[i] == "Bush" || names[i] == "Ice";
    }
  }
  // 195 / 3 is 65, so at least 66 cells must be Empty, Bush or Ice; kept-clear cells count among
  // them, bricks do not.
  EXPECT_GT(open, 195 / 3) << "most of a generated field is ground tanks can cross";
  EXPECT_NE(fieldOf(core::RandomLevel), names) << "each start of the scene draws a new field";
}

}  // namespace
}  // namespace levels
