// Choosing a built-in level: the current grids and the set flags of ClassicLevels and Levels.
#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "field_test_support.h"
#include "harness/harness.h"
#include "levels/builtin_levels.h"
#include "levels/classic_levels.h"
#include "levels/levels.h"

namespace levels {
namespace {

using testing_support::Harness;

// The current grids and the set flags are static members shared by the tests, hence the reset on
// both sides of each one.
class LevelSets : public ::testing::Test {
 protected:
  void SetUp() override { testing::resetLevelState(); }
  void TearDown() override { testing::resetLevelState(); }

  // The number reaches the component through the store, so it must be set before the load. A new
  // component is made per call; reuse of one has its own test below.
  void loadClassic(int n) {
    h.store().setInt("LevelToLoad", n);
    h.world().create("Classic").add<ClassicLevels>().classicLevelLoad();
  }
  void loadNew(int n) {
    h.store().setInt("LevelToLoad", n);
    h.world().create("New").add<Levels>().newLevelLoad();
  }
  Harness h{false};
};

TEST_F(LevelSets, EveryClassicLevelBecomesTheCurrentOne) {
  for (int n = 1; n <= kClassicLevelCount; ++n) {
    loadClassic(n);
    EXPECT_EQ(ClassicLevels::classicLevel, *resolvedLevel(LevelSet::Classic, n)) << n;
    EXPECT_EQ(ClassicLevels::classiclevelload, 1);
    EXPECT_EQ(Levels::newlevelload, 0);
  }
}

TEST_F(LevelSets, ClassicLevelOneIsItsTable) {
  loadClassic(1);
  const LevelGrid::Row row1{0, 4, 0, 4, 8, 6, 4, 0, 4, 8, 6, 4, 0, 4, 0};
  const LevelGrid::Row row6{12, 0, 4, 4, 8, 0, 0, 0, 0, 0, 6, 4, 4, 0, 12};
  // (0,0) here and (11,4) below are kept clear cells, yet the grid holds codes for them: the level
  // is compared as stored, not as built.
  EXPECT_EQ(ClassicLevels::classicLevel[0][0], 4);
  EXPECT_EQ(ClassicLevels::classicLevel[1], row1);
  EXPECT_EQ(ClassicLevels::classicLevel[6], row6);
  EXPECT_EQ(ClassicLevels::classicLevel[11][4], 8);
}

TEST_F(LevelSets, ClassicLevelTwelveIsReadFromItsTextOverLevelOne) {
  loadClassic(1);
  loadClassic(12);
  const LevelGrid::Row row0{1, 0, 0, 0, 0, 0, 0, 0, 4, 4, 4, 0, 0, 0, 0};
  EXPECT_EQ(ClassicLevels::classicLevel[0], row0);
  const LevelGrid::Row& row1 = ClassicLevels::classicLevel[1];
  EXPECT_EQ((std::array<std::int32_t, 6>{row1[0], row1[1], row1[2], row1[3], row1[4], row1[5]}),
            (std::array<std::int32_t, 6>{1, 4, 4, 4, 4, 7}));
  // Every cell comes from level 12's own text: nothing of level 1 is left.
  LevelGrid fromText;
  int row = 0, column = 0;
  // This grid starts empty while the loaded one held level 1, so they are equal only if the text
  // wrote every cell that level 1 had filled.
  readLevelText(classicText(12), fromText, row, column);
  EXPECT_EQ(ClassicLevels::classicLevel, fromText);
}

TEST_F(LevelSets, ANumberOutsideTheSetSwitchesTheFlagsOnly) {
  struct Case {
    int before;  // level loaded first, 0 for none
    int n;
  };
  // 46 is one past level 45, and 0 and -3 lie below the first level. Levels 5 and 20 give a filled
  // grid that has to survive.
  const Case cases[] = {{0, 46}, {0, 0}, {0, -3}, {5, 46}, {20, 0}};
  for (const Case& c : cases) {
    testing::resetLevelState();
    Levels::newlevelload = 1;
    if (c.before != 0) loadClassic(c.before);
    const LevelGrid expected = ClassicLevels::classicLevel;
    // Raised again because loading the earlier level has lowered it; without this the check for 0
    // below could pass with no work done by the call under test.
    Levels::newlevelload = 1;
    loadClassic(c.n);
    EXPECT_EQ(ClassicLevels::classicLevel, expected) << c.before << " then " << c.n;
    EXPECT_EQ(ClassicLevels::classiclevelload, 1);
    EXPECT_EQ(Levels::newlevelload, 0);
  }
  testing::resetLevelState();
  loadClassic(46);
  EXPECT_EQ(ClassicLevels::classicLevel, LevelGrid{}) << "the first load of a run leaves the empty grid";
}

TEST_F(LevelSets, EveryNewLevelBecomesTheCurrentOneAndOnlyOneFlagIsSet) {
  // Raises the classic flag, so that the first new level has one to lower, and leaves a classic
  // grid that must outlast the loop.
  loadClassic(3);
  for (int n = 1; n <= kNewLevelCount; ++n) {
    loadNew(n);
    EXPECT_EQ(Levels::NewLevel, *resolvedLevel(LevelSet::New, n)) << n;
    EXPECT_EQ(Levels::newlevelload, 1);
    EXPECT_EQ(ClassicLevels::classiclevelload, 0);
  }
  // A copy, since NewLevel itself is the shared grid that the next load could change.
  const LevelGrid last = Levels::NewLevel;
  loadNew(16);
  EXPECT_EQ(Levels::NewLevel, last);
  EXPECT_EQ(ClassicLevels::classicLevel, *classicGrid(3)) << "the other set's grid is left alone";
  loadClassic(3);
  EXPECT_EQ(Levels::newlevelload, 0);
  EXPECT_EQ(ClassicLevels::classiclevelload, 1);
}

TEST_F(LevelSets, OneComponentServesEveryLoadInARow) {
  // A level chosen, played and chosen again goes through the same set component: each load
  // must read its text from the first cell again, text after text and grid between texts.
  struct Case {
    LevelSet set;
    std::vector<int> numbers;
  };
  const Case cases[] = {
      {LevelSet::Classic, {12, 16, 45, 12}},
      {LevelSet::Classic, {16, 1, 30}},
      {LevelSet::New, {9, 15, 10}},
      {LevelSet::New, {9, 2, 14}},
  };
  for (const Case& c : cases) {
    testing::resetLevelState();
    // The component keeps its read position, and a full text leaves it at (13,0), where further
    // values find no cell. A load that did not return to (0,0) would therefore leave the previous
    // grid standing when the next text is read.
    auto& object = h.world().create("Set");
    auto& classic = object.add<ClassicLevels>();
    auto& fresh = object.add<Levels>();
    for (int n : c.numbers) {
      h.store().setInt("LevelToLoad", n);
      if (c.set == LevelSet::Classic) {
        classic.classicLevelLoad();
        EXPECT_EQ(ClassicLevels::classicLevel, *resolvedLevel(c.set, n)) << "classic " << n;
      } else {
        fresh.newLevelLoad();
        EXPECT_EQ(Levels::NewLevel, *resolvedLevel(c.set, n)) << "new " << n;
      }
    }
  }
}

// levelForm does not go back to the first cell: from (2,13) the 9 carries over into (3,0), and the
// position ends at (3,1). Going back is thus up to the load operations.
TEST_F(LevelSets, LevelFormReadsFromTheComponentsPositionAndLeavesItAfterTheText) {
  auto& classic = h.world().create("Classic").add<ClassicLevels>();
  classic.ArrayIndexY = 2;
  classic.ArrayIndexX = 13;
  classic.levelForm("7/8/9/");
  EXPECT_EQ(ClassicLevels::classicLevel[2][13], 7);
  EXPECT_EQ(ClassicLevels::classicLevel[2][14], 8);
  EXPECT_EQ(ClassicLevels::classicLevel[3][0], 9);
  EXPECT_EQ(classic.ArrayIndexY, 3);
  EXPECT_EQ(classic.ArrayIndexX, 1);

  // The read position belongs to the component, so this new one is not affected by where the
  // classic one stopped.
  auto& fresh = h.world().create("New").add<Levels>();
  fresh.levelForm(newText(9));
  EXPECT_EQ(fresh.ArrayIndexY, 13) << "a full level ends after the last row";
  EXPECT_EQ(fresh.ArrayIndexX, 0);
  EXPECT_EQ(Levels::NewLevel, *resolvedLevel(LevelSet::New, 9));
}

}  // namespace
}  // namespace levels
