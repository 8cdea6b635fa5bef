// The level selection screens: which levels can be played, the unlock price, the pages, and a
// level button starting the battle on its level.
#include <gtest/gtest.h>

#include "core/scene_numbers.h"
#include "harness/harness.h"
#include "levels/builtin_levels.h"
#include "levels/classic_levels.h"
#include "levels/levels.h"
#include "progression/ui_level_unlocker.h"
#include "progression_test_support.h"

using testing_support::Harness;
using testing_support::labelText;
using testing_support::usable;

namespace {

// Loads a level selection scene into a Harness so that each test can change the stored level
// counts and coins, step, and read buttons and captions back by object name. The tests check what
// may be pressed, then what a press writes to the store. A negative coins argument leaves the
// first run's amount in place, while zero is a real amount and is written.
struct Pages {
  Harness h;
  explicit Pages(int scene, int coins = -1) {
    h.load(scene);
    h.step();
    if (coins >= 0) h.store().setInt("Coins", coins);
    h.step();
  }
  // Walks Level1 to Level<count> by name. usable() is false for a name that is not found, so a
  // level on a hidden page counts the same as a locked one; callers stay within the 15 levels of
  // the first page.
  int usableLevels(int count) {
    int n = 0;
    for (int i = 1; i <= count; ++i) n += usable(h, "Level" + std::to_string(i)) ? 1 : 0;
    return n;
  }
};

}  // namespace

TEST(LevelPages, FirstRunOpensLevelOneOfEachSetAndAsksTenCoins) {
  for (const int scene : {core::ClassicLevelSelect, core::NewLevelSelect}) {
    Pages p(scene);
    EXPECT_TRUE(usable(p.h, "Level1")) << scene;
    // Buttons of hidden pages are not found by name, so count over the first page.
    EXPECT_EQ(p.usableLevels(15), 1) << scene;
    EXPECT_EQ(labelText(p.h, "UnlockNextLevelText"), "UNLOCK\nNEXT LEVEL:\n10 COIN");
    EXPECT_EQ(labelText(p.h, "CoinsText"), "COINS: 50");
    EXPECT_TRUE(usable(p.h, "UnlockNextLevel"));
  }
}

TEST(LevelPages, UnlockNeedsTenCoinsPerOpenLevelAndOpensTheNextButton) {
  Pages p(core::ClassicLevelSelect);
  // The price is ten coins for each level already open, so 4 open levels ask 40 and 39 coins must
  // be refused.
  p.h.store().setInt("ClassicLevels", 4);
  p.h.store().setInt("Coins", 39);
  p.h.step();
  EXPECT_EQ(p.usableLevels(15), 4);
  EXPECT_EQ(labelText(p.h, "UnlockNextLevelText"), "UNLOCK\nNEXT LEVEL:\n40 COIN");
  EXPECT_FALSE(usable(p.h, "UnlockNextLevel")) << "one coin short";
  // Exactly the price is enough here, while the power-up shop wants more coins than the price.
  p.h.store().setInt("Coins", 40);
  p.h.step();
  ASSERT_TRUE(p.h.click("#UnlockNextLevel"));
  // The click writes the new count and the remaining coins to the store; the step below lets the
  // buttons and the caption follow.
  EXPECT_EQ(p.h.store().getInt("ClassicLevels"), 5);
  EXPECT_EQ(p.h.store().getInt("Coins"), 0);
  p.h.step();
  EXPECT_EQ(p.usableLevels(15), 5);
  EXPECT_EQ(labelText(p.h, "UnlockNextLevelText"), "UNLOCK\nNEXT LEVEL:\n50 COIN");
  EXPECT_EQ(p.h.store().getInt("NewLevels"), 1) << "the other set is untouched";
}

TEST(LevelPages, WithEveryLevelOpenTheUnlockSellsNothing) {
  // Coins are plentiful so that only the lack of another level can disable the button.
  Pages p(core::NewLevelSelect, 100000);
  p.h.store().setInt("NewLevels", levels::kNewLevelCount);
  p.h.step();
  EXPECT_EQ(p.usableLevels(15), 15);
  EXPECT_FALSE(usable(p.h, "UnlockNextLevel"));
}

TEST(LevelPages, PagesTurnWithinTheirEnds) {
  Pages classic(core::ClassicLevelSelect);
  EXPECT_FALSE(usable(classic.h, "Prev"));
  EXPECT_TRUE(usable(classic.h, "Next"));
  EXPECT_NE(classic.h.object("Level15"), nullptr);
  EXPECT_EQ(classic.h.object("Level16"), nullptr) << "page 2 is hidden";
  // Level45 is on page 3, so two presses reach the end and the other three must change nothing.
  // The result of click is left unchecked because those later presses are expected to fail.
  for (int i = 0; i < 5; ++i) classic.h.click("#Next");  // more presses than pages
  EXPECT_FALSE(usable(classic.h, "Next"));
  EXPECT_TRUE(usable(classic.h, "Prev"));
  EXPECT_NE(classic.h.object("Level45"), nullptr);
  EXPECT_EQ(classic.h.object("Level1"), nullptr);
  // One press back must show page 2 at once, which proves the surplus presses were not counted.
  classic.h.click("#Prev");
  EXPECT_NE(classic.h.object("Level16"), nullptr);

  Pages fresh(core::NewLevelSelect);
  EXPECT_FALSE(usable(fresh.h, "Prev")) << "a single page";
  EXPECT_FALSE(usable(fresh.h, "Next"));
}

TEST(LevelPages, ALevelButtonStoresItsNumberChoosesItsSetAndOpensTheBattle) {
  struct Case {
    int scene;
    int level;
    int classicFlag, newFlag;
  };
  for (const Case c : {Case{core::ClassicLevelSelect, 3, 1, 0}, Case{core::NewLevelSelect, 2, 0, 1}}) {
    Pages p(c.scene);
    // A first run opens only level 1, so five are opened to make levels 3 and 2 pressable.
    p.h.store().setInt(c.scene == core::ClassicLevelSelect ? "ClassicLevels" : "NewLevels", 5);
    p.h.step();
    ASSERT_TRUE(p.h.click("#Level" + std::to_string(c.level)));
    p.h.step();
    EXPECT_EQ(p.h.store().getInt("LevelToLoad"), c.level);
    EXPECT_EQ(p.h.engine().scenes().current(), core::LevelBattle);
    // Both flags are checked, because the battle must see one set chosen and the other not.
    EXPECT_EQ(levels::ClassicLevels::classiclevelload, c.classicFlag);
    EXPECT_EQ(levels::Levels::newlevelload, c.newFlag);
    // Comparing the whole grid catches a button that stores the right number but loads a level
    // from the other set.
    const levels::LevelGrid& chosen = c.classicFlag ? levels::ClassicLevels::classicLevel : levels::Levels::NewLevel;
    EXPECT_EQ(chosen,
              *levels::resolvedLevel(c.classicFlag ? levels::LevelSet::Classic : levels::LevelSet::New, c.level));
  }
}

TEST(LevelPages, ALockedLevelCannotBeStarted) {
  Pages p(core::ClassicLevelSelect);
  EXPECT_FALSE(p.h.click("#Level2"));
  p.h.step();
  EXPECT_EQ(p.h.engine().scenes().current(), core::ClassicLevelSelect);
  // Asking for the key itself means that even a stored zero would fail.
  EXPECT_FALSE(p.h.store().hasKey("LevelToLoad"));
}

TEST(LevelPages, TwoUnlockPressesInOneFrameOpenOneLevel) {
  Pages p(core::ClassicLevelSelect, 100);
  auto& unlocker = *p.h.find<progression::Ui_LevelUnlocker>();
  // Direct calls put both presses in one frame. The first costs 10 and leaves 90; the second is
  // refused although 90 would cover the next price of 20.
  unlocker.UnlockLevel();
  unlocker.UnlockLevel();
  EXPECT_EQ(p.h.store().getInt("ClassicLevels"), 2);
  EXPECT_EQ(p.h.store().getInt("Coins"), 90);
  p.h.step();
  // After a step the unlocker sells again, now at 20 for two open levels: 90 - 20 = 70.
  unlocker.UnlockLevel();
  EXPECT_EQ(p.h.store().getInt("ClassicLevels"), 3);
  EXPECT_EQ(p.h.store().getInt("Coins"), 70);
}
