// The names of the stock power-ups on the real battle screen: the focused button's name in the
// place of the "USE POWERUP" caption, a long press that names the button and uses nothing, and a
// plain click that uses one as before.
#include <gtest/gtest.h>

#include <string>

#include "battle/stock_names.h"
#include "core/scene_numbers.h"
#include "engine/ui/ui_button.h"
#include "engine/ui/ui_focus_navigator.h"
#include "engine/ui/ui_rect.h"
#include "engine/world/object.h"
#include "harness/harness.h"

using testing_support::Harness;

namespace {

struct Battle {
  Harness h;
  Battle() {
    h.load(core::RandomLevel);
    h.step(3);
  }
  bool shown(const char* name) {
    engine::Object* o = h.object(name);
    return o && o->activeInHierarchy();
  }
  std::string name() {
    engine::Object* o = h.object("StockName");
    return o ? o->get<engine::UiLabel>()->text : "-";
  }
  engine::Vec2 centreOf(const char* button) {
    const engine::RectF r = h.object(button)->get<engine::UiRect>()->screenRect();
    return {r.x + r.w / 2, r.y + r.h / 2};
  }
};

}  // namespace

TEST(StockNames, TheFocusedPowerupIsNamedWhereTheCaptionStands) {
  Battle b;
  EXPECT_TRUE(b.shown("UsePowerupText"));
  EXPECT_FALSE(b.shown("StockName"));
  auto* focus = b.h.find<engine::FocusNavigator>();
  const struct {
    const char* button;
    const char* name;
  } cases[] = {
      {"Kaska", "HELMET"}, {"Timer", "TIMER"}, {"Lopata", "SHOVEL"}, {"Bomba", "BOMB"}, {"LifePowerUp", "EXTRA LIFE"}};
  for (const auto& c : cases) {
    focus->setFocus(b.h.object(c.button)->get<engine::UiButton>());
    b.h.step();
    EXPECT_TRUE(b.shown("StockName")) << c.button;
    EXPECT_FALSE(b.shown("UsePowerupText")) << c.button;
    EXPECT_EQ(b.name(), c.name);
  }
  focus->setFocus(nullptr);
  b.h.step();
  EXPECT_FALSE(b.shown("StockName"));
  EXPECT_TRUE(b.shown("UsePowerupText"));
}

TEST(StockNames, ALongPressNamesThePowerupAndUsesNone) {
  Battle b;
  const engine::Vec2 at = b.centreOf("Timer");
  engine::Input& in = b.h.engine().input();
  in.mouseMove(at);
  in.mouseDown(at);
  b.h.step(20);  // a third of a second: no name yet
  EXPECT_FALSE(b.shown("StockName"));
  b.h.step(20);
  EXPECT_TRUE(b.shown("StockName"));
  EXPECT_EQ(b.name(), "TIMER");
  in.mouseUp(at);
  b.h.step(2);
  EXPECT_EQ(b.h.store().getInt("Timer"), 5) << "the long press used nothing";
  EXPECT_TRUE(b.shown("StockName")) << "the name stays a while";
  b.h.step(90);
  EXPECT_FALSE(b.shown("StockName"));
  EXPECT_TRUE(b.shown("UsePowerupText"));

  ASSERT_TRUE(b.h.click("#Timer"));
  b.h.step();
  EXPECT_EQ(b.h.store().getInt("Timer"), 4) << "a click uses one as before";
  EXPECT_FALSE(b.shown("StockName"));
}
