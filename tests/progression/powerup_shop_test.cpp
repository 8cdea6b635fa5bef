// The power-up shop: stock and price labels, and buttons that need more coins than the price.
#include <gtest/gtest.h>

#include <climits>

#include "core/game_manager.h"
#include "core/scene_numbers.h"
#include "harness/harness.h"
#include "progression/buy_button_fuctions.h"
#include "progression_test_support.h"

using testing_support::Harness;
using testing_support::labelText;
using testing_support::usable;

namespace {

// Opens the power-up shop in a Harness, where tests buy by clicking buttons or by calling
// BuyButtonFuctions, then compare the stored stock and coins with the screen. Negative coins keep
// the first run's 50. Frames are run after the coins are written, so labels and buttons are read
// only once they have had time to follow.
struct Shop {
  Harness h;
  explicit Shop(int coins = -1) {
    h.load(core::Powerups);
    h.step();
    if (coins >= 0) h.store().setInt("Coins", coins);
    h.step(2);
  }
};

}  // namespace

TEST(PowerupShop, FirstRunShowsFiveOfEachAndStrictlyCheaperButtons) {
  Shop s;
  EXPECT_EQ(labelText(s.h, "CoinsText"), "COINS: 50");
  struct Row {
    const char* stock;
    const char* price;
    const char* button;
    const char* priceText;
    bool usable;
  };
  // With 50 coins a button is usable only if its price is below 50, so the two items at 25 can be
  // bought and those at 50 and 100 cannot.
  for (const Row r : {Row{"KaskaOnStock", "KaskaPrice", "BuyKaska", "25", true},
                      Row{"TimerOnStock", "TimerPrice", "BuyTimer", "25", true},
                      Row{"LopataOnStock", "LopataPrice", "BuyLopata", "50", false},  // 50 is not more than 50
                      Row{"BombaOnStock", "BombaPrice", "BuyBomba", "100", false},
                      Row{"LifeOnStock", "LifeOnPrice", "BuyLife", "100", false}}) {
    EXPECT_EQ(labelText(s.h, r.stock), "5") << r.stock;
    EXPECT_EQ(labelText(s.h, r.price), r.priceText) << r.price;
    EXPECT_EQ(usable(s.h, r.button), r.usable) << r.button;
  }
}

TEST(PowerupShop, TwentySixCoinsBuyOneHelmetAndLeaveNothingBuyable) {
  // 26 is the smallest amount that buys an item at 25. The one coin left is below every price, so
  // all five buttons must go dead.
  Shop s(26);
  ASSERT_TRUE(s.h.click("#BuyKaska"));
  EXPECT_EQ(s.h.store().getInt("Kaska"), 6);
  EXPECT_EQ(s.h.store().getInt("Coins"), 1);
  s.h.step();
  EXPECT_EQ(labelText(s.h, "KaskaOnStock"), "6");
  // The class-wide stock has to agree with the store as well as the label.
  EXPECT_EQ(core::GameManager::Kaska, 6);
  for (const char* button : {"BuyKaska", "BuyTimer", "BuyLopata", "BuyBomba", "BuyLife"})
    EXPECT_FALSE(usable(s.h, button)) << button;
}

TEST(PowerupShop, EachButtonBuysItsOwnPowerup) {
  Shop s(10000);
  struct Case {
    const char* button;
    const char* key;
    int price;
  };
  // The expected balance is carried through the loop: 9975, 9950, 9900, 9800, 9700. A button
  // charging another item's price fails at its own row.
  int coins = 10000;
  for (const Case c : {Case{"#BuyKaska", "Kaska", 25}, Case{"#BuyTimer", "Timer", 25}, Case{"#BuyLopata", "Lopata", 50},
                       Case{"#BuyBomba", "Bomba", 100}, Case{"#BuyLife", "LifePowerUp", 100}}) {
    ASSERT_TRUE(s.h.click(c.button)) << c.button;
    coins -= c.price;
    EXPECT_EQ(s.h.store().getInt(c.key), 6) << c.key;
    EXPECT_EQ(s.h.store().getInt("Coins"), coins) << c.button;
  }
}

TEST(PowerupShop, AStockAtTheTopOfTheRangeStaysThere) {
  Shop s(10000);
  // One more than INT_MAX would overflow an int, so the press is accepted but the stock must not
  // move.
  s.h.store().setInt("Bomba", INT_MAX);
  s.h.step();
  ASSERT_TRUE(s.h.click("#BuyBomba"));
  EXPECT_EQ(s.h.store().getInt("Bomba"), INT_MAX);
  EXPECT_EQ(labelText(s.h, "BombaOnStock"), std::to_string(INT_MAX));
}

TEST(PowerupShop, PressesInOneFrameBuyOnlyWhatTheCoinsAllow) {
  Shop s(60);
  // Calling the method directly skips the button's usable state, so the method itself must compare
  // the current coins with the price on every press.
  auto& buy = *s.h.find<progression::BuyButtonFuctions>();
  buy.BuyKaskaButton();  // 60 > 25
  buy.BuyKaskaButton();  // 35 > 25
  buy.BuyKaskaButton();  // 10: refused
  // Two of the three presses went through: the stock goes from 5 to 7.
  EXPECT_EQ(s.h.store().getInt("Kaska"), 7);
  EXPECT_EQ(s.h.store().getInt("Coins"), 10);
}
