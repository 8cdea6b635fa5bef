// The main menu: its pages and where each button leads, by clicks as a player makes them.
#include <gtest/gtest.h>

#include "core/scene_numbers.h"
#include "engine/ui_dump.h"
#include "harness/harness.h"

using testing_support::Harness;

TEST(MenuScene, EachButtonLeadsToItsScreen) {
  struct Case {
    std::vector<std::string> clicks;
    int scene;
  };
  const Case cases[] = {
      {{"UPGRADE TANK"}, core::TankUpgrade},
      {{"BUY POWERUP"}, core::Powerups},
      {{"OPTIONS"}, core::Options},
      {{"PLAY GAMES", "PLAY CLASSIC LEVELS"}, core::ClassicLevelSelect},
      {{"PLAY GAMES", "PLAY NEW LEVELS"}, core::NewLevelSelect},
      {{"PLAY GAMES", "PLAY RANDOM LEVEL"}, core::RandomLevel},
      {{"PLAY GAMES", "PLAY CUSTOM LEVEL"}, core::CustomLevelSelect},
  };
  for (const Case& c : cases) {
    Harness h;
    h.load(core::Menu);
    h.step();
    for (const std::string& caption : c.clicks) ASSERT_TRUE(h.click(caption)) << caption;
    h.step();
    EXPECT_EQ(h.engine().scenes().current(), c.scene) << c.clicks.back();
  }
}

TEST(MenuScene, ThePlayPageGoesBackByButtonAndByEscape) {
  Harness h;
  h.load(core::Menu);
  h.step();
  EXPECT_FALSE(engine::findControlByCaption(h.world(), "PLAY RANDOM LEVEL")) << "the play page starts hidden";
  ASSERT_TRUE(h.click("PLAY GAMES"));
  EXPECT_FALSE(engine::findControlByCaption(h.world(), "OPTIONS"));
  ASSERT_TRUE(h.click("BACK"));
  EXPECT_TRUE(engine::findControlByCaption(h.world(), "OPTIONS"));

  ASSERT_TRUE(h.click("PLAY GAMES"));
  h.engine().input().keyDown("escape");
  h.step();
  h.engine().input().keyUp("escape");
  h.step();
  EXPECT_TRUE(engine::findControlByCaption(h.world(), "OPTIONS"));
  EXPECT_EQ(h.engine().scenes().current(), core::Menu);
}

TEST(MenuScene, ExitAsksTheGameToQuit) {
  Harness h;
  h.load(core::Menu);
  h.step();
  EXPECT_FALSE(h.engine().quitRequested());
  ASSERT_TRUE(h.click("EXIT"));
  EXPECT_TRUE(h.engine().quitRequested());
}

TEST(MenuScene, EveryOtherScreenHasAWayBackAndTheScreensTheirTitles) {
  for (int scene = 1; scene < core::kSceneCount; ++scene) {
    const bool field = scene == core::RandomLevel || scene == core::LevelBattle || scene == core::LevelEditor ||
                       scene == core::CustomBattle;
    Harness h;
    h.load(scene);
    h.step();
    const std::string dump = engine::formatUiDump(h.world());
    if (!field) {
      EXPECT_NE(dump.find("Canvas/Title\tlabel\t1"), std::string::npos) << "scene " << scene << "\n" << dump;
    }
    ASSERT_TRUE(h.click("BACK")) << "scene " << scene << "\n" << dump;
    h.step();
    EXPECT_EQ(h.engine().scenes().current(), scene == core::LevelEditor ? core::CustomLevelSelect : core::Menu)
        << "scene " << scene;
  }
}

TEST(MenuScene, LabelsShowTheDeviceLanguageOnAFirstStart) {
  Harness h;
  h.restartWithLanguage("Polish");
  h.load(core::Menu);
  h.step();
  EXPECT_EQ(h.store().getString("LoadLanguage"), "PT");
  EXPECT_FALSE(engine::findControlByCaption(h.world(), "OPTIONS"));
  EXPECT_TRUE(engine::findControlByCaption(h.world(), "OPCJE"));
}
