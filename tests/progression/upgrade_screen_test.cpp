// The upgrade screen: indicators, prices, MAX, and purchases against the stored coins.
#include <gtest/gtest.h>

#include <climits>

#include "core/scene_numbers.h"
#include "engine/ui/ui_image.h"
#include "harness/harness.h"
#include "progression/buy_button_fuctions.h"
#include "progression/ui_tank_upgrade.h"
#include "progression_test_support.h"

using testing_support::Harness;
using testing_support::labelText;
using testing_support::usable;

namespace {

// The upgrade screen on a fresh store, loaded and settled. Tests that write to the store
// afterwards must step twice before they read a button.
struct Upgrades {
  Harness h;
  // A negative amount, the default, leaves the first-run coins in place; zero is a real amount and
  // is stored.
  explicit Upgrades(int coins = -1) {
    h.load(core::TankUpgrade);
    h.step();
    if (coins >= 0) h.store().setInt("Coins", coins);
    h.step(2);  // the prices of a frame are used by the buttons of the next
  }
  progression::Ui_TankUpgrade& screen() { return *h.find<progression::Ui_TankUpgrade>(); }
  // Counts the row's children that have the screen's Active colour, one for each level owned. Each
  // child must carry an image, since the component is used unchecked.
  int lit(const std::string& row) {
    int n = 0;
    for (engine::Object* child : h.object(row)->children())
      if (child->get<engine::UiImage>()->color == screen().Active) ++n;
    return n;
  }
};

}  // namespace

// The 50 first-run coins cover the three upgrades at 20 but not the stars at 200, so both button
// states appear without any setup.
TEST(UpgradeScreen, FirstRunShowsOneLevelEachAndSellsWhatFiftyCoinsBuy) {
  Upgrades u;
  EXPECT_EQ(labelText(u.h, "CoinsText"), "COINS: 50");
  for (const char* row : {"MoveSpeed", "Lifes", "PowerupChance", "Stars"}) EXPECT_EQ(u.lit(row), 1) << row;
  for (const char* name : {"MoveSpeed", "Lifes", "PowerupChance"}) {
    EXPECT_EQ(labelText(u.h, std::string("Buy") + name + "Text"), "UPGRADE\n20COINS") << name;
    EXPECT_TRUE(usable(u.h, std::string("Buy") + name)) << name;
  }
  EXPECT_EQ(labelText(u.h, "BuyStarsText"), "UPGRADE\n200COINS");
  EXPECT_FALSE(usable(u.h, "BuyStars"));
}

// Exactly 20 coins for a price of 20 pins the comparison at its edge. The store is read before the
// next step because the press itself must write both keys.
TEST(UpgradeScreen, EqualCoinsAreEnoughAndABuyTakesTheShownPrice) {
  Upgrades u(20);
  ASSERT_TRUE(usable(u.h, "BuyLifes"));
  ASSERT_TRUE(u.h.click("#BuyLifes"));
  EXPECT_EQ(u.h.store().getInt("Lifes"), 2);
  EXPECT_EQ(u.h.store().getInt("Coins"), 0);
  u.h.step();
  EXPECT_EQ(u.lit("Lifes"), 2);
  EXPECT_EQ(labelText(u.h, "BuyLifesText"), "UPGRADE\n30COINS");
  EXPECT_FALSE(usable(u.h, "BuyLifes"));
  // The rows share one purse: the buy in one row left 0 coins, so the others close too.
  EXPECT_FALSE(usable(u.h, "BuyMoveSpeed"));
}

// Starts one level below the top: 1000 - 200 leaves 800, and level 10 lights all ten indicators.
TEST(UpgradeScreen, TheLastLevelCostsTwoHundredThenShowsMaxAndSellsNoMore) {
  Upgrades u;
  u.h.store().setInt("MoveSpeed", 9);
  u.h.store().setInt("Coins", 1000);
  u.h.step(2);
  EXPECT_EQ(labelText(u.h, "BuyMoveSpeedText"), "UPGRADE\n200COINS");
  ASSERT_TRUE(u.h.click("#BuyMoveSpeed"));
  EXPECT_EQ(u.h.store().getInt("Coins"), 800);
  u.h.step(2);
  EXPECT_EQ(labelText(u.h, "BuyMoveSpeedText"), "MAX\nUPGRADE");
  EXPECT_FALSE(usable(u.h, "BuyMoveSpeed"));
  EXPECT_EQ(u.lit("MoveSpeed"), 10);
}

// Three buys lead from star level 1 to 4 and cost 200 + 300 + 500 = 1000.
TEST(UpgradeScreen, StarsStopAtFour) {
  Upgrades u;
  u.h.store().setInt("Coins", 10000);
  for (int price : {200, 300, 500}) {
    // Both steps are needed on each round: the price follows the level just bought, and the button
    // follows that price a frame later.
    u.h.step(2);
    EXPECT_EQ(labelText(u.h, "BuyStarsText"), "UPGRADE\n" + std::to_string(price) + "COINS");
    ASSERT_TRUE(u.h.click("#BuyStars"));
  }
  u.h.step(2);
  EXPECT_EQ(u.h.store().getInt("Stars"), 4);
  EXPECT_EQ(u.h.store().getInt("Coins"), 10000 - 1000);
  EXPECT_EQ(labelText(u.h, "BuyStarsText"), "MAX\nUPGRADE");
  EXPECT_FALSE(usable(u.h, "BuyStars"));
}

// Levels no game writes (an edited or old store) read no price from outside the tables and sell
// nothing; coin sums saturate instead of wrapping.
TEST(UpgradeScreen, StoredLevelsOutsideTheTablesShowASaneScreen) {
  struct Case {
    int level;
    int coins;
    bool usable;
  };
  // Levels above the top sell nothing however many coins there are. Level -5 is still sold, at the
  // first price, while level 0 is refused only because of the negative coins.
  for (const Case c :
       {Case{11, 1000, false}, Case{INT_MAX, INT_MAX, false}, Case{-5, 1000, true}, Case{0, INT_MIN, false}}) {
    Harness h;
    // Written before the scene loads, so the screen has to cope with the odd values from its first
    // frame.
    h.store().setInt("PowerupChance", c.level);
    h.store().setInt("Coins", c.coins);
    h.load(core::TankUpgrade);
    h.step(2);
    auto& screen = *h.find<progression::Ui_TankUpgrade>();
    int lit = 0;
    for (engine::UiImage* image : screen.PowerupChance) lit += image->color == screen.Active ? 1 : 0;
    EXPECT_EQ(usable(h, "BuyPowerupChance"), c.usable) << c.level;
    // The indicators stop at the ends of the row: 11 lights 10, and -5 lights none.
    EXPECT_EQ(lit, std::clamp(c.level, 0, 10)) << c.level;
    if (c.usable) {
      ASSERT_TRUE(h.click("#BuyPowerupChance"));
      // A buy raises the stored level by one and doesn't pull it into range: -5 becomes -4, and
      // 1000 coins become 990.
      EXPECT_EQ(h.store().getInt("PowerupChance"), c.level + 1);
      EXPECT_EQ(h.store().getInt("Coins"), c.coins - 10) << "the table's first entry";
    }
  }
}

// A button's state is a frame old: presses that come before it shows the purchase (two in one
// frame, a script, an edited store) buy nothing the screen would refuse.
TEST(Purchases, NoPressOverspendsOrPassesTheTop) {
  struct Case {
    const char* what;
    const char* key;
    int level;
    int coins;
    int presses;
    int levelAfter;
    int coinsAfter;
  };
  // In the last case the first press takes level 8 to 9 for 150, the second 9 to 10 for 200, and
  // the third is refused, which leaves 650. A level past the top stays as stored: 12 is not
  // lowered to 10.
  const Case cases[] = {
      {"two presses, coins for one", "MoveSpeed", 1, 20, 2, 2, 0},
      {"at the top", "Lifes", 10, 1000, 1, 10, 1000},
      {"past the top", "Lifes", 12, 1000, 1, 12, 1000},
      {"stars at four", "Stars", 4, 1000, 3, 4, 1000},
      {"debt", "PowerupChance", 1, -50, 1, 1, -50},
      {"three presses to the top", "MoveSpeed", 8, 1000, 3, 10, 1000 - 150 - 200},
  };
  for (const Case& c : cases) {
    Harness h;
    h.store().setInt(c.key, c.level);
    h.store().setInt("Coins", c.coins);
    h.load(core::TankUpgrade);
    h.step();
    // The handlers are called directly and with no step between presses, so a disabled button
    // can't stop them; each handler has to check the stored level and coins itself.
    auto& buy = *h.find<progression::BuyButtonFuctions>();
    for (int i = 0; i < c.presses; ++i) {
      // The key picks the handler. A case with any other key would press nothing, so a new key
      // needs its own line here.
      if (std::string(c.key) == "MoveSpeed") buy.BuyMoveSpeedButton();
      if (std::string(c.key) == "Lifes") buy.BuyLifeOnStartButton();
      if (std::string(c.key) == "PowerupChance") buy.BuyPowerupChanceButton();
      if (std::string(c.key) == "Stars") buy.BuyStarsButton();
    }
    EXPECT_EQ(h.store().getInt(c.key), c.levelAfter) << c.what;
    EXPECT_EQ(h.store().getInt("Coins"), c.coinsAfter) << c.what;
  }
}
