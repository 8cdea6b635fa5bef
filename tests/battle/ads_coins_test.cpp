// The free-coins button on the menu: a watched advertisement pays 25 coins; offline the button
// says why it cannot be used; the house service shows its placement once in three minutes, and
// the notice beside the button says when to try again.
#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <string>

#include "battle/ads_coins.h"
#include "core/game_manager.h"
#include "core/prefs_check.h"
#include "core/scene_numbers.h"
#include "engine/platform/ad_overlay.h"
#include "engine/ui/ui_button.h"
#include "engine/ui/ui_label.h"
#include "harness/harness.h"
#include "scenes/game_assets.h"
#include "text/extra_texts.h"
#include "text/language.h"
#include "text/text_ids.h"

using Result = engine::Advertisements::Result;
using testing_support::Harness;

namespace {

// Language and connection state are set before the scene loads, so the button starts up with them.
// Noconnection is static and outlives the harness, so the constructor writes it in both cases
// rather than only when offline.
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
    // Runs long enough for the close button to accept the click that follows.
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
  EXPECT_EQ(m.h.engine().ads().lastPlacement(), "freeCoins") << "a placement of its own, which a service may cap";
  m.h.step();
  EXPECT_EQ(m.h.object("CoinsText")->get<engine::UiLabel>()->text, "YOU HAVE COINS: 100");
}

TEST(AdsCoins, OnlyAFinishedAdvertisementPays) {
  for (const Result r : {Result::Skipped, Result::Failed}) {
    Menu m;
    // Hands the result straight to the handler, without showing an advertisement.
    battle::AdsCoins::HandleCoinsAdResult(m.h.engine(), r);
    EXPECT_EQ(m.h.store().getInt("Coins"), 50);
  }
  Menu rich;
  // Adding 25 here would pass INT_MAX by 15, and signed overflow is undefined, so the sum has to
  // be limited.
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

TEST(AdsCoins, TheHouseServiceShowsTheFreeCoinsVideoOnceInThreeMinutesAndTheNoticeSaysWhen) {
  const scenes::AdvertisementTuning tuning;
  const int frame = static_cast<int>(std::lround(1 / Harness::kFrameSeconds));  // frames a second
  for (const char* language : {"EN", "DE"}) {
    SCOPED_TRACE(language);
    Menu m(language);
    auto* house = dynamic_cast<engine::OverlayAdvertisements*>(&m.h.engine().ads());
    ASSERT_NE(house, nullptr);
    house->setLook(scenes::advertisementLook(tuning));
    engine::UiLabel& notice = *m.h.object("FreeCoinsNotice")->get<engine::UiLabel>();
    const std::string caption = m.caption().text;

    // One video of the game's length, closed once it has run: 25 coins.
    ASSERT_TRUE(m.h.click("#AdsCoins"));
    m.h.step(static_cast<int>((tuning.seconds - 0.5f) * frame));
    EXPECT_FALSE(m.h.click("#AdClose")) << "not before the video has run";
    m.h.step(frame);
    ASSERT_TRUE(m.h.click("#AdClose"));
    m.h.step();
    EXPECT_EQ(m.h.store().getInt("Coins"), 75);
    EXPECT_TRUE(notice.text.empty());

    // At once again: failed, nothing paid, and the notice tells the time left; the button keeps
    // the rules' caption.
    ASSERT_TRUE(m.h.click("#AdsCoins"));
    m.h.step();
    EXPECT_EQ(m.h.object("AdOverlay"), nullptr);
    EXPECT_EQ(m.h.store().getInt("Coins"), 75);
    std::string expected(text::languageFromCode(language)->extraTexts[text::kExtraTextNoAdvertisement]);
    const float left = house->secondsUntilAvailable("freeCoins");
    EXPECT_GT(left, tuning.freeCoinsEverySeconds - tuning.seconds - 2);
    EXPECT_LT(left, tuning.freeCoinsEverySeconds - tuning.seconds);
    const int whole = static_cast<int>(std::ceil(left));
    const std::string time =
        std::to_string(whole / 60) + ":" + (whole % 60 < 10 ? "0" : "") + std::to_string(whole % 60);
    expected.replace(expected.find("M:SS"), 4, time);
    EXPECT_EQ(notice.text, expected);
    EXPECT_EQ(m.caption().text, caption);
    const std::string first = notice.text;
    m.h.step(2 * frame);
    EXPECT_NE(notice.text, first) << "it counts down";

    // The other placements are the service's own business: the cap does not touch them.
    EXPECT_EQ(house->secondsUntilAvailable(""), 0.0f);
    EXPECT_EQ(house->secondsUntilAvailable("skippableAds"), 0.0f);

    // Once the three minutes are over the notice is gone and the button shows a video again. The
    // mouse moves now and then, as a player's would, so the menu's demo never starts.
    const int wait = static_cast<int>(std::ceil(house->secondsUntilAvailable("freeCoins"))) * frame + 2;
    for (int i = 0; i < wait; ++i) {
      if (i % (10 * frame) == 0) m.h.engine().input().mouseMove({static_cast<float>(100 + i % 7), 100});
      m.h.step();
    }
    EXPECT_TRUE(notice.text.empty()) << notice.text;
    ASSERT_TRUE(m.h.click("#AdsCoins"));
    m.h.step();
    EXPECT_NE(m.h.object("AdOverlay"), nullptr);
  }
}
