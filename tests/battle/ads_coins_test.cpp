// The free-coins button on the menu: a watched advertisement pays 25 coins; offline the button
// says why it cannot be used.
#include <gtest/gtest.h>

#include <climits>

#include "battle/ads_coins.h"
#include "core/game_manager.h"
#include "core/prefs_check.h"
#include "core/scene_numbers.h"
#include "engine/ui/ui_button.h"
#include "engine/ui/ui_label.h"
#include "harness/harness.h"
#include "text/language.h"
#include "text/text_ids.h"

using Result = engine::Advertisements::Result;
using testing_support::Harness;

namespace {

struct Menu {
  Harness h;
  explicit Menu(const char* language = "EN", bool offline = false) {
    h.store().setString("LoadLanguage", language);
    core::PrefsCheck::Noconnection = offline;
    h.engine().ads().setOnline(!offline);
    h.load(core::Menu);
    h.step(2);
  }
  engine::UiButton& button() { return *h.object("AdsCoins")->get<engine::UiButton>(); }
  engine::UiLabel& caption() { return *h.object("AdsCoins")->findChild("Label")->get<engine::UiLabel>(); }
  // Watches the default placement to its end and closes it.
  void watch() {
    ASSERT_TRUE(h.click("#AdsCoins"));
    h.step(static_cast<int>(5.2f / Harness::kFrameSeconds));
    ASSERT_TRUE(h.click("#AdClose"));
    h.step();
  }
};

}  // namespace

TEST(AdsCoins, TwoWatchedAdvertisementsPayFiftyCoins) {
  Menu m;
  EXPECT_EQ(m.caption().text, "GET FREE COINS");
  EXPECT_TRUE(m.button().interactable);
  m.watch();
  EXPECT_EQ(m.h.store().getInt("Coins"), 75);
  m.watch();
  EXPECT_EQ(m.h.store().getInt("Coins"), 100);
  EXPECT_EQ(m.h.engine().ads().lastPlacement(), "") << "the service's default placement";
  m.h.step();
  EXPECT_EQ(m.h.object("CoinsText")->get<engine::UiLabel>()->text, "YOU HAVE COINS: 100");
}

TEST(AdsCoins, OnlyAFinishedAdvertisementPays) {
  for (const Result r : {Result::Skipped, Result::Failed}) {
    Menu m;
    battle::AdsCoins::HandleCoinsAdResult(m.h.engine(), r);
    EXPECT_EQ(m.h.store().getInt("Coins"), 50);
  }
  Menu rich;
  rich.h.store().setInt("Coins", INT_MAX - 10);
  rich.h.step();
  battle::AdsCoins::HandleCoinsAdResult(rich.h.engine(), Result::Finished);
  EXPECT_EQ(rich.h.store().getInt("Coins"), INT_MAX) << "the balance stops at the top of the range";
}

TEST(AdsCoins, OfflineTheButtonExplainsAndIsOff) {
  struct Case {
    const char* language;
    float size;
  };
  for (const Case c : {Case{"EN", 25}, Case{"RU", 17}, Case{"DE", 17}}) {
    Menu m(c.language, true);
    EXPECT_FALSE(m.button().interactable) << c.language;
    EXPECT_FLOAT_EQ(m.caption().fontSize, c.size) << c.language;
    EXPECT_EQ(m.caption().text, text::languageFromCode(c.language)->texts[text::kTextConnectForFreeCoins])
        << c.language;
    EXPECT_FALSE(m.h.click("#AdsCoins"));
  }
}
