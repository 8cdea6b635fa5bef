// The menu's demo battle: it opens after 30 s without a press, the bot plays it, any kind of press
// brings the menu back exactly as it was, and it leaves nothing behind in the store, the
// class-wide fields or the sound.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "actors/battle_controller.h"
#include "battle/level_manager.h"
#include "core/scene_numbers.h"
#include "engine/scripts/scene_dump.h"
#include "engine/scripts/store_dump.h"
#include "engine/scripts/ui_dump.h"
#include "engine/ui/ui_button.h"
#include "engine/ui/ui_focus_navigator.h"
#include "engine/ui/ui_label.h"
#include "engine/ui/ui_rect.h"
#include "harness/harness.h"
#include "scenes/attract_demo.h"
#include "scenes/class_wide_fields.h"
#include "scenes/game_fonts.h"
#include "state/battle_counters.h"
#include "state/global_state.h"
#include "text/language.h"

namespace {

using testing_support::Harness;

constexpr int kFourthStart = battle::LevelManager::kAdsEvery - 1;  // the next start shows one
constexpr int kIdleFrames = static_cast<int>(scenes::kAttract.idleSeconds / Harness::kFrameSeconds);

// A menu that has settled, at `screen` pixels.
void openMenu(Harness& h, engine::Vec2 screen = {1920, 1080}) {
  h.engine().setScreenSize(screen);
  h.load(core::Menu);
  h.step(2);
}

// Steps until the demo runs (at most a few frames past the idle time); false if it never does.
bool waitForDemo(Harness& h) {
  for (int i = 0; i < kIdleFrames + 5; ++i) {
    if (h.engine().inSideWorld()) return true;
    h.step();
  }
  return h.engine().inSideWorld();
}

scenes::AttractDemo* demo(Harness& h) { return h.find<scenes::AttractDemo>(); }

engine::Vec2 centreOf(Harness& h, const std::string& name) {
  const engine::RectF r = h.object(name)->get<engine::UiRect>()->screenRect();
  return {r.x + r.w / 2, r.y + r.h / 2};
}

std::string focusedName(Harness& h) {
  auto* nav = h.find<engine::FocusNavigator>();
  return nav && nav->focused() ? nav->focused()->object().name() : "(none)";
}

TEST(AttractDemo, OpensAfterThirtyIdleSecondsAndTheBotPlays) {
  Harness h;
  openMenu(h);
  h.step(kIdleFrames - 10);
  EXPECT_FALSE(h.engine().inSideWorld()) << "not before the idle time";
  ASSERT_TRUE(waitForDemo(h));
  EXPECT_EQ(h.engine().scenes().current(), core::LevelBattle);
  ASSERT_NE(demo(h), nullptr);
  EXPECT_TRUE(h.engine().audio().muted());

  h.step(30);
  const auto* battle = actors::BattleController::current.get();
  ASSERT_NE(battle, nullptr) << "a battle runs";
  const engine::Object* tank = nullptr;
  for (const engine::Object* o : h.world().roots())
    if (o->activeInHierarchy() && o->tag() == "Player") tank = o;
  ASSERT_NE(tank, nullptr);
  const engine::Vec3 start = tank->position();
  const engine::ObjectRef tankRef(tank);
  h.step(20 * 60);
  const auto& record = demo(h)->bot().battles().back();
  EXPECT_GT(record.frames, 1000) << "the bot has played the battle";
  EXPECT_GT(state::LevelManager::TanksSpawned + state::LevelManager::TanksKills, 0) << "enemies came";
  const engine::Object* now = tankRef.get();
  EXPECT_TRUE(!now || now->position() != start) << "the tank moved (or was shot)";
  EXPECT_TRUE(h.engine().inSideWorld()) << "the bot's keys do not end the demo";
}

// Each kind of press ends the demo; the press does nothing else, whatever lies under it.
TEST(AttractDemo, EveryKindOfPressBringsTheMenuBackAsItWas) {
  struct Case {
    const char* name;
    std::function<void(Harness&, engine::Vec2)> press, release;  // over a menu button's centre
  };
  const Case cases[] = {
      {"key", [](Harness& h, engine::Vec2) { h.engine().input().keyDown("return"); },
       [](Harness& h, engine::Vec2) { h.engine().input().keyUp("return"); }},
      {"controller A", [](Harness& h, engine::Vec2) { h.engine().input().keyDown("space"); },
       [](Harness& h, engine::Vec2) { h.engine().input().keyUp("space"); }},
      {"mouse", [](Harness& h, engine::Vec2 at) { h.engine().input().mouseDown(at); },
       [](Harness& h, engine::Vec2 at) { h.engine().input().mouseUp(at); }},
      {"finger", [](Harness& h, engine::Vec2 at) { h.engine().input().touchDown(3, at); },
       [](Harness& h, engine::Vec2) { h.engine().input().touchUp(3); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Harness h;
    openMenu(h);
    // Somewhere other than the start: the play page, the focus moved by keys.
    ASSERT_TRUE(h.click("PLAY GAMES"));
    for (const char* key : {"down", "down"}) {
      h.engine().input().keyDown(key);
      h.step();
      h.engine().input().keyUp(key);
      h.step();
    }
    const std::string focus = focusedName(h);
    ASSERT_NE(focus, "(none)");
    const std::string ui = engine::formatUiDump(h.world());
    const std::string objects = engine::formatSceneDump(h.world());
    const engine::Vec2 button = centreOf(h, "ClassicLevelsButton");

    ASSERT_TRUE(waitForDemo(h));
    h.step(60);
    c.press(h, button);
    h.step();
    EXPECT_FALSE(h.engine().inSideWorld()) << "the press ends the demo at once";
    c.release(h, button);
    h.step(3);
    EXPECT_EQ(h.engine().scenes().current(), core::Menu);
    EXPECT_EQ(focusedName(h), focus);
    EXPECT_EQ(engine::formatUiDump(h.world()), ui) << "the same page, nothing pressed";
    EXPECT_EQ(engine::formatSceneDump(h.world()), objects) << "the same objects, not rebuilt";
    EXPECT_FALSE(h.engine().audio().muted());
  }
}

TEST(AttractDemo, APressOrAMoveBeforeThirtySecondsStartsTheCountAgain) {
  struct Case {
    const char* name;
    std::function<void(Harness&)> input;
  };
  const Case cases[] = {
      {"key", [](Harness& h) { h.engine().input().keyDown("tab"); }},
      {"mouse move",
       [](Harness& h) {
         h.engine().input().mouseMove({700, 200});
       }},
      {"finger",
       [](Harness& h) {
         h.engine().input().touchDown(1, {30, 30});
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Harness h;
    openMenu(h);
    h.step(kIdleFrames - 60);
    c.input(h);
    h.step();
    h.engine().input().keyUp("tab");
    h.engine().input().touchUp(1);
    h.step(kIdleFrames - 60);
    EXPECT_FALSE(h.engine().inSideWorld()) << "the count started over at the input";
    EXPECT_EQ(h.engine().scenes().current(), core::Menu);
    EXPECT_TRUE(waitForDemo(h)) << "and runs out 30 s after it";
  }
}

// A demo long enough for kills, a score and a lost battle (one spare life) leaves the store, the file
// and every class-wide field as they were, shows no advertisement even when the player's next
// battle start is the fifth, and restores the sound.
TEST(AttractDemo, ALongDemoLeavesNoTrace) {
  Harness h;
  h.store().setInt("Lifes", 1);
  h.store().setInt("Score", 0);
  h.store().setInt("VibrateOption", 1);
  openMenu(h);
  state::LevelManager::adsShowNumber = kFourthStart;
  const auto entries = h.store().entries();
  const auto fields = scenes::ClassWideSnapshot::take();
  const float listener = h.engine().listenerVolume();

  ASSERT_TRUE(waitForDemo(h));
  bool storeChanged = false, killed = false, lost = false, adShown = false;
  auto watch = [&] {
    h.step();
    storeChanged = storeChanged || !(h.store().entries() == entries);
    killed = killed || state::LevelManager::TanksKills > 0;
    lost = lost || (demo(h) && !demo(h)->bot().battles().empty() && demo(h)->bot().battles().front().over);
    adShown = adShown || h.engine().ads().showing();
  };
  for (int i = 0; i < 60 * 60 * 4 && !killed; ++i) watch();
  // The bot rarely loses: its last life goes as a shot would take it, by the battle's own rule.
  state::LevelManager::lifes = -1;
  for (int i = 0; i < 60 * 10; ++i) watch();
  EXPECT_GE(demo(h)->bot().battles().size(), 2u) << "a new demo battle follows the lost one";
  ASSERT_TRUE(h.engine().inSideWorld());
  EXPECT_TRUE(storeChanged) << "the demo's battle wrote to the store";
  EXPECT_TRUE(killed) << "the bot destroyed a tank";
  EXPECT_TRUE(lost) << "the bot lost its battle";
  EXPECT_FALSE(adShown);
  EXPECT_EQ(h.engine().vibration().count(), 0) << "no rumble";

  h.engine().input().keyDown("escape");
  h.step();
  h.engine().input().keyUp("escape");
  h.step();
  ASSERT_FALSE(h.engine().inSideWorld());
  EXPECT_EQ(engine::formatStoreDump(h.store().entries()), engine::formatStoreDump(entries));
  EXPECT_TRUE(h.store().entries() == entries);
  EXPECT_TRUE(scenes::ClassWideSnapshot::take() == fields) << "every class-wide field as before";
  EXPECT_EQ(state::LevelManager::adsShowNumber, kFourthStart);
  EXPECT_FALSE(h.engine().audio().muted());
  EXPECT_EQ(h.engine().listenerVolume(), listener);
  EXPECT_EQ(h.engine().time().timeScale(), 1.0f);

  h.restart();  // the file itself holds what it held
  EXPECT_EQ(engine::formatStoreDump(h.store().entries()), engine::formatStoreDump(entries));
  EXPECT_TRUE(h.store().entries() == entries);
}

// The banner in every language: its text, the language's font, inside the screen from 4:3 to
// 21:9, and readable over whatever the battle shows under it.
TEST(AttractDemo, TheBannerSpeaksTheLanguageAndFitsTheScreen) {
  const engine::Vec2 screens[] = {{1024, 768}, {1920, 1080}, {2560, 1080}};
  for (const text::LanguageInfo& language : text::kLanguages) {
    for (const engine::Vec2 screen : screens) {
      SCOPED_TRACE(std::string(language.code) + " " + std::to_string(static_cast<int>(screen.x)));
      Harness h;
      h.store().setString("LoadLanguage", std::string(language.code));
      openMenu(h, screen);
      ASSERT_TRUE(waitForDemo(h));
      h.step();
      const engine::UiLabel* label = demo(h)->banner();
      ASSERT_NE(label, nullptr);
      EXPECT_EQ(label->text, language.extraTexts[text::kExtraTextPressAnyKey]);
      const scenes::GameFonts& fonts = scenes::gameFonts();
      const engine::FontId font = language.font == text::FontFamily::Japanese   ? fonts.japanese
                                  : language.font == text::FontFamily::Cyrillic ? fonts.cyrillic
                                                                                : fonts.latin;
      EXPECT_EQ(label->font, font);
      const engine::RectF r = label->object().get<engine::UiRect>()->screenRect();
      EXPECT_GE(r.x, 0);
      EXPECT_GE(r.y, 0);
      EXPECT_LE(r.x + r.w, screen.x);
      EXPECT_LE(r.y + r.h, screen.y);
      EXPECT_GE(r.w, screen.x / 2) << "room for the longest text";
    }
  }
}

double channel(double v) {
  const double c = v / 255.0;
  return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}
double luminance(double r, double g, double b) {
  return 0.2126 * channel(r) + 0.7152 * channel(g) + 0.0722 * channel(b);
}

// The strip is a little see-through: its text must read at 4.5:1, the game's contrast rule,
// whether black or white shows through it.
TEST(AttractDemo, TheBannerTextReadsOverAnyField) {
  const engine::Color text = scenes::kAttract.bannerTextColor, strip = scenes::kAttract.bannerColor;
  const double a = strip.a / 255.0;
  const double lt = luminance(text.r, text.g, text.b);
  for (double under : {0.0, 255.0}) {
    const double lb =
        luminance(strip.r * a + under * (1 - a), strip.g * a + under * (1 - a), strip.b * a + under * (1 - a));
    const double ratio = (std::max(lt, lb) + 0.05) / (std::min(lt, lb) + 0.05);
    EXPECT_GE(ratio, 4.5) << "over " << under;
  }
}

}  // namespace
