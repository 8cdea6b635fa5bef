// The screens without a mouse: the focus order on several screens, the menu and the options
// operated by keys alone, the battle screens keeping the arrows and Space for the tank, and the
// hover of the mouse through the game's own pointer module.
#include <gtest/gtest.h>

#include <algorithm>

#include <string>
#include <vector>

#include "core/scene_numbers.h"
#include "engine/ui/pointer_event_system.h"
#include "engine/ui/ui_button.h"
#include "engine/ui/ui_focus_navigator.h"
#include "engine/ui/ui_rect.h"
#include "engine/ui/ui_toggle.h"
#include "engine/world/object.h"
#include "harness/harness.h"
#include "scenes/game_assets.h"

using testing_support::Harness;

namespace {

struct Screen {
  Harness h;
  explicit Screen(int scene) {
    scenes::registerGameSounds(h.engine());
    h.load(scene);
    h.step(2);  // the screens' own components set their pages and panels up in their first frame
  }
  engine::FocusNavigator& focus() { return *h.find<engine::FocusNavigator>(); }
  std::vector<std::string> order() {
    std::vector<std::string> names;
    for (engine::UiSelectable* c : focus().focusOrder()) names.push_back(c->object().name());
    return names;
  }
  std::string focused() {
    engine::UiSelectable* f = focus().focused();
    return f ? f->object().name() : "-";
  }
  void press(const std::vector<std::string>& keys) {
    for (const std::string& key : keys) {
      h.engine().input().keyDown(key);
      h.step();
      h.engine().input().keyUp(key);
      h.step();
    }
  }
  int scene() { return h.engine().scenes().current(); }
};

std::vector<std::string> slots(const char* prefix, int from, int to) {
  std::vector<std::string> names;
  for (int n = from; n <= to; ++n) names.push_back(prefix + std::to_string(n));
  return names;
}

TEST(KeyboardScreens, TheFocusGoesInReadingOrder) {
  std::vector<std::string> custom{"PlayToggle", "EditToggle"};
  for (const std::string& s : slots("Slot", 1, 12)) custom.push_back(s);
  custom.emplace_back("BackButton");
  // The editor: the palette, then the pad, then SAVE and LOAD, SHARE and IMPORT, then BACK (focus
  // groups).
  const std::vector<std::string> editor{"Clear",       "Bush",         "Ice",        "Water",      "BigBrick",
                                        "BigBrick01",  "BigBrick02",   "BigBrick03", "BigBrick04", "BigMetal",
                                        "BigMetal01",  "BigMetal02",   "BigMetal03", "BigMetal04", "UpButton",
                                        "LeftButton",  "RightButton",  "DownButton", "SaveButton", "LoadButton",
                                        "ShareButton", "ImportButton", "BackButton"};
  struct Case {
    int scene;
    std::vector<std::string> order;
  };
  const Case cases[] = {
      // The free-coins button stands right of the column, level with BUY POWERUP.
      {core::Menu,
       {"PlayGamesButton", "UpgradeTankButton", "BuyPowerupButton", "AdsCoins", "OptionsButton", "ExitButton"}},
      // Two columns read across: each slider with what stands beside it, then the name's field.
      {core::Options,
       {"SoundEffectsSlider", "VibrationOn", "VibrationOff", "MusicSlider", "PreviousLanguage", "NextLanguage",
        "DisplayNameField", "BackButton"}},
      {core::CustomLevelSelect, custom},
      {core::LevelEditor, editor},
      // The pause switch is level with BACK; the stock column follows; the pad is for fingers.
      {core::RandomLevel, {"BackButton", "PauseButton", "Kaska", "Timer", "Lopata", "Bomba", "LifePowerUp"}},
  };
  for (const Case& c : cases) {
    Screen s(c.scene);
    EXPECT_EQ(s.order(), c.order) << "scene " << c.scene;
  }
}

TEST(KeyboardScreens, TheMenuOpensItsScreensByKeys) {
  struct Case {
    std::vector<std::string> keys;
    int scene;
  };
  // The menu opens with PLAY GAMES focused.
  const Case cases[] = {
      {{"down", "down", "down", "return"}, core::Options},  // straight down, past GET FREE COINS
      {{"tab", "space"}, core::TankUpgrade},
      {{"up", "up", "return"}, core::Options},       // round from the top to the bottom
      {{"right", "down", "return"}, core::Options},  // over to GET FREE COINS, down to OPTIONS
      // The play page replaces the main page: the focus moves onto its first button.
      {{"return", "down", "down", "return"}, core::RandomLevel},
      {{"return", "return"}, core::ClassicLevelSelect},
  };
  for (const Case& c : cases) {
    Screen s(core::Menu);
    s.press(c.keys);
    s.h.step();
    std::string keys;
    for (const auto& k : c.keys) keys += k + " ";
    EXPECT_EQ(s.scene(), c.scene) << keys;
  }

  // Every menu screen opens with its first control focused, the frame not yet shown.
  for (auto [scene, first] :
       {std::pair{core::Menu, "PlayGamesButton"}, std::pair{core::TankUpgrade, "BuyMoveSpeed"},
        std::pair{core::Powerups, "BuyKaska"}, std::pair{core::Options, "SoundEffectsSlider"},
        std::pair{core::ClassicLevelSelect, "Level1"}, std::pair{core::CustomLevelSelect, "PlayToggle"}}) {
    Screen s(scene);
    EXPECT_EQ(s.focused(), first) << "scene " << scene;
    EXPECT_FALSE(s.focus().shown()) << "scene " << scene;
  }

  // Escape leaves the play page as before, and the focus lands on the main page again.
  Screen s(core::Menu);
  s.press({"return"});
  EXPECT_EQ(s.focused(), "ClassicLevelsButton");
  s.press({"escape"});
  EXPECT_EQ(s.focused(), "PlayGamesButton");
}

TEST(KeyboardScreens, TheOptionsAreSetByKeysAlone) {
  Screen s(core::Options);
  s.press({"left", "left", "left"});
  EXPECT_EQ(s.focused(), "SoundEffectsSlider");
  EXPECT_FLOAT_EQ(s.h.store().getFloat("SoundEffects"), 0.7f);
  s.press({"down", "left"});
  EXPECT_EQ(s.focused(), "MusicSlider");
  EXPECT_FLOAT_EQ(s.h.store().getFloat("Music"), 0.9f);

  s.press({"up", "tab", "tab", "return"});
  EXPECT_EQ(s.focused(), "VibrationOff");
  EXPECT_EQ(s.h.store().getInt("VibrateOption"), 0);
  EXPECT_TRUE(s.h.object("VibrationOff")->get<engine::UiToggle>()->isOn());
  EXPECT_FALSE(s.h.object("VibrationOn")->get<engine::UiToggle>()->isOn());

  // The language pages start before English, as with the mouse: two steps reach German.
  s.press({"down", "return", "return"});
  EXPECT_EQ(s.focused(), "NextLanguage");
  EXPECT_EQ(s.h.store().getString("LoadLanguage"), "DE");

  s.press({"escape"});
  s.h.step();
  EXPECT_EQ(s.scene(), core::Menu);
}

TEST(KeyboardScreens, BattleScreensKeepTheArrowsAndSpaceForTheTank) {
  for (int scene : {core::RandomLevel, core::LevelBattle, core::CustomBattle}) {
    Screen s(scene);
    s.press({"down", "right", "up", "left", "space"});
    EXPECT_EQ(s.focused(), "-") << "scene " << scene;
    s.press({"tab"});
    EXPECT_EQ(s.focused(), "BackButton") << "scene " << scene;
    s.press({"space", "up"});
    EXPECT_EQ(s.scene(), scene) << "space fires, it does not press the focused button";
    EXPECT_EQ(s.focused(), "BackButton");
    s.press({"tab"});
    EXPECT_EQ(s.focused(), "PauseButton");
    // Then the stock buttons that can be used, then the stop.
    const std::vector<std::string> stock = {"Kaska", "Timer", "Lopata", "Bomba", "LifePowerUp"};
    for (int i = 0; i < 6 && s.focused() != "-"; ++i) {
      s.press({"tab"});
      if (s.focused() != "-") {
        EXPECT_NE(std::find(stock.begin(), stock.end(), s.focused()), stock.end());
      }
    }
    EXPECT_EQ(s.focused(), "-") << "after the last control the keys go back to the field";
    s.press({"rb", "return"});
    s.h.step();
    EXPECT_EQ(s.scene(), scene) << "BACK asks before it leaves";
    ASSERT_TRUE(s.h.object("LeaveQuestion") && s.h.object("LeaveQuestion")->activeInHierarchy());
    EXPECT_EQ(s.order(), (std::vector<std::string>{"NoButton", "YesButton"})) << "the question owns the focus";
    EXPECT_EQ(s.focused(), "NoButton") << "it opens on NO";
    s.press({"rb", "rb", "rb", "return"});
    s.h.step();
    EXPECT_EQ(s.scene(), core::Menu) << "a controller's shoulder button and Enter on YES leave scene " << scene;
  }
}

TEST(KeyboardScreens, TheMouseHoversThroughTheGamesPointerModule) {
  Screen s(core::Menu);
  auto* options = s.h.object("OptionsButton")->get<engine::UiButton>();
  const engine::RectF r = options->rect()->screenRect();
  s.h.engine().input().mouseMove({r.x + r.w / 2, r.y + r.h / 2});
  s.h.step();
  EXPECT_TRUE(options->isHovered());
  EXPECT_EQ(options->state(), engine::UiSelectable::State::Hovered);
  s.h.engine().input().mouseMove({5, 5});
  s.h.step();
  EXPECT_FALSE(options->isHovered());
}

}  // namespace

// The menu's exit question by keys alone: Escape asks, the focus reaches only NO and YES while
// it is up, and Enter on NO keeps the game and gives the menu the focus back.
TEST(KeyboardScreens, TheExitQuestionTakesTheFocusWhileItIsUp) {
  Screen s(core::Menu);
  s.press({"escape"});
  EXPECT_EQ(s.order(), (std::vector<std::string>{"NoButton", "YesButton"}));
  s.press({"down"});
  EXPECT_EQ(s.focused(), "NoButton");
  s.press({"return"});
  EXPECT_FALSE(s.h.engine().quitRequested());
  EXPECT_EQ(s.focused(), "PlayGamesButton") << "the focus goes on on the menu";
  const std::vector<std::string> menu = s.order();
  EXPECT_NE(std::find(menu.begin(), menu.end(), "ExitButton"), menu.end());
}
