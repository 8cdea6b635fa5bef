// The store panel through the real engine: its four keys written at once and shown again after a
// restart, hostile stored values shown sanely and left alone, the ends of the highscore, escape,
// a layout that fits every screen shape, and a game that never opens it or writes its keys.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>

#include "engine/scripts/store_dump.h"
#include "engine/ui/ui_button.h"
#include "engine/ui/ui_label.h"
#include "engine/ui/ui_rect.h"
#include "engine/ui/ui_slider.h"
#include "engine/ui/ui_text_field.h"
#include "engine/ui/ui_toggle.h"
#include "harness/harness.h"
#include "panel/gui_view.h"
#include "scenes/scene_registry.h"
#include "scenes/store_panel_scene.h"

using testing_support::Harness;

namespace {

constexpr std::int32_t kMax = std::numeric_limits<std::int32_t>::max();
constexpr std::int32_t kMin = std::numeric_limits<std::int32_t>::min();

// A harness with shortcuts to the panel's controls. Making one does not open the panel, so a test
// can put values into the store or set the screen size first. Controls are looked up by name on
// each call, so nothing is kept across a restart.
struct Panel {
  Harness h;

  // The scene has to be registered before it can be loaded, because a plain harness does not know
  // it; the last test relies on that.
  void open() {
    scenes::registerStorePanelScene(h.engine().scenes());
    h.load(scenes::kStorePanelScene);
    h.step();
  }
  // Registers and loads the scene again after the harness restarts, so the controls read
  // afterwards show what came back from the store.
  void restart() {
    h.restart();
    open();
  }
  template <typename T>
  T& control(const std::string& name) {
    // A missing object is reported by name, then the throw ends the test. An ASSERT cannot be used
    // here, since it returns without a value and this function must return a reference.
    engine::Object* o = h.object(name);
    EXPECT_NE(o, nullptr) << name;
    T* c = o ? o->get<T>() : nullptr;
    if (!c) throw std::runtime_error("no " + name);
    return *c;
  }
  engine::UiSlider& progress() { return control<engine::UiSlider>("Progress"); }
  std::string progressText() { return control<engine::UiLabel>("ProgressValue").text; }
  engine::UiToggle& muted() { return control<engine::UiToggle>("IsSoundMuted"); }
  std::string highscoreText() { return control<engine::UiLabel>("Highscore").text; }
  engine::UiButton& up() { return control<engine::UiButton>("HighscoreUp"); }
  engine::UiButton& down() { return control<engine::UiButton>("HighscoreDown"); }
  engine::UiTextField& name() { return control<engine::UiTextField>("PlayerName"); }
  // The whole store as text, one line per key with name, type and value between tabs. Comparing
  // all of it also catches a key that should not have been written.
  std::string store() { return engine::formatStoreDump(h.store().entries()); }
  // Down and up fall into separate frames, so the engine sees the key held for one frame before it
  // is let go.
  void press(const std::string& key) {
    h.engine().input().keyDown(key);
    h.step();
    h.engine().input().keyUp(key);
    h.step();
  }
  // A press and release at the middle of the slider: the value one half.
  void pressSliderMiddle() {
    // Taken from the laid-out rectangle, so it holds at any screen size, but only once the panel
    // is open.
    engine::RectF r = progress().object().get<engine::UiRect>()->screenRect();
    engine::Vec2 middle{r.x + r.w / 2, r.y + r.h / 2};
    h.engine().input().mouseDown(middle);
    h.step();
    h.engine().input().mouseUp(middle);
    h.step();
  }
};

}  // namespace

TEST(StorePanel, EveryChangeIsStoredAtOnceAndShownAgainAfterARestart) {
  Panel p;
  p.open();
  EXPECT_EQ(p.store(), "") << "opening the panel writes nothing";

  // An action together with the store it must leave behind.
  struct Case {
    const char* what;
    std::function<void()> act;
    std::string store;  // the whole store right after the action
  };
  // The cases run on one panel and build on each other: each expected store holds the results of
  // the actions before it, so their order matters.
  const Case cases[] = {
      {"slider to the middle", [&] { p.pressSliderMiddle(); }, "Progress\tfloat\t0.5\n"},
      {"mute", [&] { ASSERT_TRUE(p.h.click("#IsSoundMuted")); }, "IsSoundMuted\tint\t1\nProgress\tfloat\t0.5\n"},
      {"three up, one down",
       [&] {
         // Each click moves the highscore by 100: 100, 200, 300, then back to 200.
         for (const char* b : {"#HighscoreUp", "#HighscoreUp", "#HighscoreUp", "#HighscoreDown"})
           ASSERT_TRUE(p.h.click(b));
       },
       "Highscore\tint\t200\nIsSoundMuted\tint\t1\nProgress\tfloat\t0.5\n"},
      {"a name typed, its last character taken back",
       [&] {
         // The click gives the field the focus, which typed text and backspace need to reach it.
         ASSERT_TRUE(p.h.click("#PlayerName"));
         p.h.engine().input().textInput("Zoë 東京");
         p.h.step();
         // Takes back one whole character, here the three bytes of 京, and not a single byte.
         p.press("backspace");
       },
       "Highscore\tint\t200\nIsSoundMuted\tint\t1\nPlayerName\tstring\tZoë 東\nProgress\tfloat\t0.5\n"},
  };
  for (const Case& c : cases) {
    // An ASSERT inside an action leaves only the lambda, so the store is compared even after a
    // failed click.
    c.act();
    EXPECT_EQ(p.store(), c.store) << c.what;
  }

  p.restart();
  EXPECT_FLOAT_EQ(p.progress().value(), 0.5f);
  EXPECT_EQ(p.progressText(), "50 %");
  EXPECT_TRUE(p.muted().isOn());
  EXPECT_EQ(p.highscoreText(), "200");
  EXPECT_EQ(p.name().text(), "Zoë 東");

  // And back: everything off again survives a restart too.
  p.pressSliderMiddle();  // no change: the value is already one half
  ASSERT_TRUE(p.h.click("#IsSoundMuted"));
  ASSERT_TRUE(p.h.click("#HighscoreDown"));
  ASSERT_TRUE(p.h.click("#PlayerName"));
  // The name has five characters by now, so the sixth backspace meets an empty field and must do
  // nothing.
  for (int i = 0; i < 6; ++i) p.press("backspace");
  p.restart();
  EXPECT_FALSE(p.muted().isOn());
  EXPECT_EQ(p.highscoreText(), "100");
  EXPECT_EQ(p.name().text(), "");
  // Values turned off stay in the store as 0 and as an empty string; their keys are not removed.
  EXPECT_EQ(p.store(), "Highscore\tint\t100\nIsSoundMuted\tint\t0\nPlayerName\tstring\t\nProgress\tfloat\t0.5\n");
}

TEST(StorePanel, HostileStoredValuesShowASanePanelAndStayUntilChanged) {
  const std::string megabyteName(1 << 20, 'n');
  std::string longName;
  // Forty characters in 80 bytes, so a limit counted in bytes would give a different result from
  // one counted in characters.
  for (int i = 0; i < 40; ++i) longName += "é";
  struct Case {
    const char* what;
    std::function<void(engine::Store&)> put;
    float progress;
    const char* progressText;
    bool muted;
    const char* highscore;
    bool upUsable, downUsable;
    std::string name;
  };
  // A value of the wrong type shows like an absent key. Progress is held between 0 and 1, and a
  // value that is not a number shows as 0. A mute value of 5 counts as on, -2 as off. Names are
  // cut to 32 characters, which is 64 bytes for the two-byte ones; control characters are dropped,
  // and each bad byte becomes the replacement character, EF BF BD in UTF-8.
  const Case cases[] = {
      // clang-format off
      {"absent keys", [](engine::Store&) {}, 0, "0 %", false, "0", true, true, ""},
      {"Progress NaN", [](engine::Store& s) { s.setFloat("Progress", std::nanf("")); }, 0, "0 %", false, "0", true, true, ""},
      {"Progress below 0", [](engine::Store& s) { s.setFloat("Progress", -3); }, 0, "0 %", false, "0", true, true, ""},
      {"Progress above 1", [](engine::Store& s) { s.setFloat("Progress", 7.5f); }, 1, "100 %", false, "0", true, true, ""},
      {"Progress infinite", [](engine::Store& s) { s.setFloat("Progress", INFINITY); }, 1, "100 %", false, "0", true, true, ""},
      {"Progress a string", [](engine::Store& s) { s.setString("Progress", "0.7"); }, 0, "0 %", false, "0", true, true, ""},
      {"IsSoundMuted 5", [](engine::Store& s) { s.setInt("IsSoundMuted", 5); }, 0, "0 %", true, "0", true, true, ""},
      {"IsSoundMuted -2", [](engine::Store& s) { s.setInt("IsSoundMuted", -2); }, 0, "0 %", false, "0", true, true, ""},
      {"IsSoundMuted a float", [](engine::Store& s) { s.setFloat("IsSoundMuted", 1); }, 0, "0 %", false, "0", true, true, ""},
      {"Highscore at the top", [](engine::Store& s) { s.setInt("Highscore", kMax); }, 0, "0 %", false, "2147483647", false, true, ""},
      {"Highscore at the bottom", [](engine::Store& s) { s.setInt("Highscore", kMin); }, 0, "0 %", false, "-2147483648", true, false, ""},
      {"Highscore a string", [](engine::Store& s) { s.setString("Highscore", "999"); }, 0, "0 %", false, "0", true, true, ""},
      {"a 1 MB name", [&](engine::Store& s) { s.setString("PlayerName", megabyteName); }, 0, "0 %", false, "0", true, true, std::string(32, 'n')},
      {"a name of 40 two-byte characters", [&](engine::Store& s) { s.setString("PlayerName", longName); }, 0, "0 %", false, "0", true, true, longName.substr(0, 64)},
      {"a name that is not UTF-8", [](engine::Store& s) { s.setString("PlayerName", "\xFF" "ab\xC3"); }, 0, "0 %", false, "0", true, true, "\xEF\xBF\xBD" "ab\xEF\xBF\xBD"},
      {"a name with control characters", [](engine::Store& s) { s.setString("PlayerName", "a\tb\nc"); }, 0, "0 %", false, "0", true, true, "abc"},
      {"a name stored as a number", [](engine::Store& s) { s.setInt("PlayerName", 7); }, 0, "0 %", false, "0", true, true, ""},
      // clang-format on
  };
  for (const Case& c : cases) {
    // A new panel for each case, so no stored value leaks into the next one.
    Panel p;
    c.put(p.h.store());
    // Taken before the panel opens, as the reference for the last check.
    const std::string before = p.store();
    p.open();
    // Thirty frames give a write that comes later than the opening a chance to show.
    p.h.step(30);
    EXPECT_FLOAT_EQ(p.progress().value(), c.progress) << c.what;
    EXPECT_EQ(p.progressText(), c.progressText) << c.what;
    EXPECT_EQ(p.muted().isOn(), c.muted) << c.what;
    EXPECT_EQ(p.highscoreText(), c.highscore) << c.what;
    EXPECT_EQ(p.up().interactable, c.upUsable) << c.what;
    EXPECT_EQ(p.down().interactable, c.downUsable) << c.what;
    EXPECT_EQ(p.name().text(), c.name) << c.what;
    EXPECT_EQ(p.store(), before) << "nothing rewritten by looking: " << c.what;
  }
}

TEST(StorePanel, AClippedNameIsStoredOnlyOnceItIsEdited) {
  Panel p;
  // The field shows only the first 32 characters of this name, while the store keeps all 1,048,576
  // bytes.
  p.h.store().setString("PlayerName", std::string(1 << 20, 'n'));
  p.open();
  ASSERT_TRUE(p.h.click("#PlayerName"));
  p.h.engine().input().textInput("more");  // at the limit already: refused, nothing changes
  p.h.step();
  // Refused text is no edit, so the long name is still stored in full.
  EXPECT_EQ(p.h.store().getString("PlayerName").size(), 1u << 20);
  p.press("backspace");
  // The first real edit stores what the field shows, 32 characters less one, and the rest of the
  // long name is gone.
  EXPECT_EQ(p.h.store().getString("PlayerName"), std::string(31, 'n'));
  // There is room for a single character, so the first is taken and the second dropped.
  p.h.engine().input().textInput("東京");
  p.h.step();
  EXPECT_EQ(p.h.store().getString("PlayerName"), std::string(31, 'n') + "東") << "32 characters, 34 bytes";
}

TEST(StorePanel, HighscoreStopsAtTheEndsOfInt) {
  struct Case {
    std::int32_t start;
    const char* button;
    int clicks;
    std::int32_t end;
    bool upUsable, downUsable;
  };
  // A step that would pass an end stops there: kMax - 50 plus 100 gives kMax, not a wrapped
  // negative number. The button towards that end is then disabled, and a step away from it enables
  // it again, as kMax less 100 shows.
  const Case cases[] = {
      {0, "#HighscoreDown", 2, -200, true, true},          {kMax - 50, "#HighscoreUp", 1, kMax, false, true},
      {kMax, "#HighscoreDown", 1, kMax - 100, true, true}, {kMin + 50, "#HighscoreDown", 1, kMin, true, false},
      {kMin, "#HighscoreUp", 3, kMin + 300, true, true},
  };
  for (const Case& c : cases) {
    Panel p;
    p.h.store().setInt("Highscore", c.start);
    p.open();
    // A failed click ends the whole test, since the checks after it would compare the wrong value.
    for (int i = 0; i < c.clicks; ++i) ASSERT_TRUE(p.h.click(c.button)) << c.start;
    EXPECT_EQ(p.h.store().getInt("Highscore"), c.end) << c.start;
    EXPECT_EQ(p.highscoreText(), std::to_string(c.end));
    EXPECT_EQ(p.up().interactable, c.upUsable) << c.start;
    EXPECT_EQ(p.down().interactable, c.downUsable) << c.start;
  }
  // At an end the button that would pass it cannot be clicked at all.
  Panel p;
  // Starts at the end, so the button is disabled from the opening on and not as the result of a
  // click.
  p.h.store().setInt("Highscore", kMax);
  p.open();
  EXPECT_FALSE(p.h.click("#HighscoreUp"));
  EXPECT_EQ(p.h.store().getInt("Highscore"), kMax);
}

TEST(StorePanel, EscapeLeavesTheNameFieldFirstThenCloses) {
  Panel p;
  p.open();
  ASSERT_TRUE(p.h.click("#PlayerName"));
  ASSERT_TRUE(p.name().focused());
  // With the field focused, escape only takes the focus away; the quit request needs a second
  // press.
  p.press("escape");
  EXPECT_FALSE(p.name().focused());
  EXPECT_FALSE(p.h.engine().quitRequested());
  p.press("escape");
  EXPECT_TRUE(p.h.engine().quitRequested());

  // A second panel, because the first already has a quit request that would hide whether Close
  // makes one.
  Panel q;
  q.open();
  ASSERT_TRUE(q.h.click("Close"));
  EXPECT_TRUE(q.h.engine().quitRequested());
}

TEST(StorePanel, FitsEveryScreenShapeWithoutOverlaps) {
  const engine::Vec2 screens[] = {{1024, 768}, {1280, 1024}, {1920, 1080}, {2560, 1080}, {3440, 1440}, {800, 600}};
  for (engine::Vec2 screen : screens) {
    Panel p;
    // Set before opening, so the panel is laid out for this size from its first frame.
    p.h.engine().setScreenSize(screen);
    p.open();
    engine::Object* panel = p.h.object("StorePanel");
    ASSERT_NE(panel, nullptr);
    const engine::RectF outer = panel->get<engine::UiRect>()->screenRect();
    EXPECT_GE(outer.x, 0) << screen.x << "x" << screen.y;
    EXPECT_GE(outer.y, 0);
    EXPECT_LE(outer.x + outer.w, screen.x);
    EXPECT_LE(outer.y + outer.h, screen.y);
    std::vector<std::pair<std::string, engine::RectF>> parts;
    // Only direct children are measured; anything nested inside them is not checked here.
    for (engine::Object* child : panel->children())
      parts.emplace_back(child->name(), child->get<engine::UiRect>()->screenRect());
    // Keeps the loops below from passing on an almost empty panel; 14 parts already make 91 pairs.
    ASSERT_GE(parts.size(), 14u);
    for (std::size_t i = 0; i < parts.size(); ++i) {
      const engine::RectF& a = parts[i].second;
      EXPECT_TRUE(a.x >= outer.x && a.y >= outer.y && a.x + a.w <= outer.x + outer.w && a.y + a.h <= outer.y + outer.h)
          << parts[i].first << " leaves the panel at " << screen.x << "x" << screen.y;
      // Starting at i + 1 compares each pair once and never a part with itself.
      for (std::size_t j = i + 1; j < parts.size(); ++j) {
        const engine::RectF& b = parts[j].second;
        // Two rectangles are apart if a gap separates them along either axis. Sharing an edge
        // counts as apart: a part from 0 to 100 and one starting at 100 do not overlap.
        const bool apart = a.x + a.w <= b.x || b.x + b.w <= a.x || a.y + a.h <= b.y || b.y + b.h <= a.y;
        EXPECT_TRUE(apart) << parts[i].first << " overlaps " << parts[j].first << " at " << screen.x << "x" << screen.y;
      }
    }
  }
}

TEST(StorePanel, TheGameNeverOpensItNorWritesItsKeys) {
  // A bare harness and not Panel, whose open would register the scene under test.
  Harness h;
  EXPECT_FALSE(h.engine().scenes().has(scenes::kStorePanelScene)) << "only --store-panel registers it";
  for (const scenes::SceneRow& row : scenes::sceneRows()) EXPECT_NE(row.number, scenes::kStorePanelScene);
  // All four keys get a value first, so that a scene writing a default over one of them would be
  // noticed.
  h.store().setFloat("Progress", 0.25f);
  h.store().setInt("IsSoundMuted", 1);
  h.store().setInt("Highscore", 4200);
  h.store().setString("PlayerName", "Ada");
  for (const scenes::SceneRow& row : scenes::sceneRows()) {
    h.load(row.number);
    h.step(5);
    // Searched by component type, so the view would be found under any object name.
    EXPECT_EQ(h.find<panel::GUIView>(), nullptr) << "scene " << row.name;
  }
  // 0.25 is exact in binary, so plain equality is right for this float.
  EXPECT_EQ(h.store().getFloat("Progress"), 0.25f);
  EXPECT_EQ(h.store().getInt("IsSoundMuted"), 1);
  EXPECT_EQ(h.store().getInt("Highscore"), 4200);
  EXPECT_EQ(h.store().getString("PlayerName"), "Ada");
}
