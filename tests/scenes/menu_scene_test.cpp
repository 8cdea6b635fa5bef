// The main menu: its pages and where each button leads, by clicks as a player makes them.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "core/scene_numbers.h"
#include "engine/scripts/ui_dump.h"
#include "engine/ui/ui_rect.h"
#include "engine/world/object.h"
#include "harness/harness.h"
#include "scenes/scene_registry.h"

using testing_support::Harness;

TEST(MenuScene, EachButtonLeadsToItsScreen) {
  struct Case {
    std::vector<std::string> clicks;
    int scene;
  };
  // Captions are clicked in order. A two-caption row passes through the play page, whose buttons
  // are hidden until PLAY GAMES is clicked.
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
    // The scene number is read only after another frame, so that a load asked for by the last
    // click has taken effect.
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
  // The pages replace each other: with the play page up, the main page's captions can no longer be
  // found.
  EXPECT_FALSE(engine::findControlByCaption(h.world(), "OPTIONS"));
  ASSERT_TRUE(h.click("BACK"));
  EXPECT_TRUE(engine::findControlByCaption(h.world(), "OPTIONS"));

  ASSERT_TRUE(h.click("PLAY GAMES"));
  // Press and release get a frame each, so the key is up again before the checks that follow.
  h.engine().input().keyDown("escape");
  h.step();
  h.engine().input().keyUp("escape");
  h.step();
  EXPECT_TRUE(engine::findControlByCaption(h.world(), "OPTIONS"));
  EXPECT_EQ(h.engine().scenes().current(), core::Menu);
}

// EXIT asks once: NO and Escape keep the game, YES quits; Escape on the main page asks too.
TEST(MenuScene, ExitAsksBeforeTheGameQuits) {
  Harness h;
  h.load(core::Menu);
  h.step();
  // YES appears only in the question, so finding its caption is enough to tell that the question
  // is up.
  auto questionShown = [&h] { return engine::findControlByCaption(h.world(), "YES").has_value(); };
  auto escape = [&h] {
    h.engine().input().keyDown("escape");
    h.step();
    h.engine().input().keyUp("escape");
    h.step();
  };
  EXPECT_FALSE(questionShown());
  ASSERT_TRUE(h.click("EXIT"));
  EXPECT_TRUE(questionShown());
  // The click itself succeeds because OPTIONS is still there beneath the shade; what matters is
  // that the scene stays. Without the step below, the scene check could pass merely because a load
  // was still pending.
  ASSERT_TRUE(h.click("OPTIONS"));
  h.step();
  EXPECT_EQ(h.engine().scenes().current(), core::Menu) << "the question's shade takes every pointer";
  ASSERT_TRUE(h.click("NO"));
  EXPECT_FALSE(questionShown());
  escape();
  EXPECT_TRUE(questionShown()) << "Escape on the main page asks as EXIT does";
  escape();
  EXPECT_FALSE(questionShown()) << "and Escape answers NO";
  // Checked before YES is clicked, so the request seen at the end can come only from the last two
  // clicks.
  EXPECT_FALSE(h.engine().quitRequested());
  ASSERT_TRUE(h.click("EXIT"));
  ASSERT_TRUE(h.click("YES"));
  EXPECT_TRUE(h.engine().quitRequested());
}

TEST(MenuScene, EveryOtherScreenHasAWayBackAndTheScreensTheirTitles) {
  for (const scenes::SceneRow& row : scenes::sceneRows()) {
    const int scene = row.number;
    if (scene == core::Menu) continue;
    // These four screens are excused from the title check. Three of them are battles, whose BACK
    // opens a question; the editor leaves at once.
    const bool field = scene == core::RandomLevel || scene == core::LevelBattle || scene == core::LevelEditor ||
                       scene == core::CustomBattle;
    Harness h;
    h.load(scene);
    h.step();
    // Taken before BACK is clicked, so a failure message shows the screen as it was opened.
    const std::string dump = engine::formatUiDump(h.world());
    if (!field) {
      EXPECT_NE(dump.find("Canvas/Title\tlabel\t1"), std::string::npos) << "scene " << scene << "\n" << dump;
    }
    ASSERT_TRUE(h.click("BACK")) << "scene " << scene << "\n" << dump;
    if (field && scene != core::LevelEditor) {
      h.step();
      EXPECT_EQ(h.engine().scenes().current(), scene) << "BACK in a battle asks first";
      ASSERT_TRUE(h.click("YES")) << "scene " << scene;
    }
    h.step();
    // The editor returns to the custom level list it belongs to, every other screen to the menu.
    EXPECT_EQ(h.engine().scenes().current(), scene == core::LevelEditor ? core::CustomLevelSelect : core::Menu)
        << "scene " << scene;
  }
}

TEST(MenuScene, LabelsShowTheDeviceLanguageOnAFirstStart) {
  Harness h;
  h.restartWithLanguage("Polish");
  h.load(core::Menu);
  h.step();
  // PT is the code stored for Polish, as the Polish caption OPCJE below confirms.
  EXPECT_EQ(h.store().getString("LoadLanguage"), "PT");
  EXPECT_FALSE(engine::findControlByCaption(h.world(), "OPTIONS"));
  EXPECT_TRUE(engine::findControlByCaption(h.world(), "OPCJE"));
}

// The brick wall along the bottom edge runs from edge to edge at every window width, and follows
// a window made wider while the menu is up.
TEST(MenuScene, TheBrickWallSpansTheWholeWidth) {
  // The window has size first when the menu loads and size then one frame later. Only the last
  // case differs, growing from 1920 to 7680 wide.
  struct Case {
    engine::Vec2 first, then;
  };
  const Case cases[] = {
      {{1024, 768}, {1024, 768}},   {{1920, 1080}, {1920, 1080}}, {{3440, 1440}, {3440, 1440}},
      {{5120, 1440}, {5120, 1440}}, {{1920, 1080}, {7680, 1080}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(static_cast<int>(c.then.x)) + "x" + std::to_string(static_cast<int>(c.then.y)));
    Harness h;
    h.engine().setScreenSize(c.first);
    h.load(core::Menu);
    h.step();
    h.engine().setScreenSize(c.then);
    // The wall gets one frame to follow the new size before its bricks are measured.
    h.step();
    const engine::Object* wall = h.object("Wall");
    ASSERT_NE(wall, nullptr);
    std::vector<engine::RectF> bricks;
    for (const engine::Object* brick : wall->children()) bricks.push_back(brick->get<engine::UiRect>()->screenRect());
    // Stops the test here, since front() and back() below are undefined on an empty vector.
    ASSERT_FALSE(bricks.empty());
    // The order of the children is not relied on: sorted by left edge, neighbours in the vector
    // are neighbours on screen.
    std::sort(bricks.begin(), bricks.end(), [](const auto& a, const auto& b) { return a.x < b.x; });
    EXPECT_LE(bricks.front().x, 0.0f);
    EXPECT_GE(bricks.back().x + bricks.back().w, c.then.x);
    // Overlapping bricks pass; only a gap above half a pixel fails. After a brick at x 100 that is
    // 50 wide, the next may start at 150.5 at the latest.
    for (std::size_t i = 1; i < bricks.size(); ++i)
      EXPECT_LE(bricks[i].x, bricks[i - 1].x + bricks[i - 1].w + 0.5f) << "a gap after brick " << i - 1;
    // Screen y grows downwards, so y plus height is the lower edge, which must meet the window's
    // height. Only the leftmost brick is measured.
    EXPECT_NEAR(bricks.front().y + bricks.front().h, c.then.y, 0.5f) << "on the bottom edge";
  }
}
