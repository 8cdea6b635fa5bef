// The on-screen pad under the multi-touch module: each finger presses and releases its own
// button, and one contact is never handled as a touch and a mouse click at once.
#include <gtest/gtest.h>

#include "actors/player_controller.h"
#include "actors/standalone_multi_touch_input_module.h"
#include "actors/ui_input.h"
#include "core/scene_numbers.h"
#include "engine/ui/pointer_event_system.h"
#include "engine/ui/ui_button.h"
#include "engine/ui/ui_canvas.h"
#include "engine/ui/ui_rect.h"
#include "harness/harness.h"

using actors::UI_Input;
using testing_support::Harness;

namespace {

// Five buttons, 200 px apart on a 1920 x 1080 screen, each a pad direction or fire.
struct Pad {
  Harness h{false};
  engine::UiButton* fireButton = nullptr;
  Pad() {
    auto& events = h.world().create("EventSystem").add<engine::PointerEventSystem>();
    events.setInputModule(std::make_unique<actors::StandaloneMultiTouchInputModule>());
    auto& canvas = h.world().create("Canvas");
    canvas.add<engine::Canvas>();
    canvas.add<engine::UiRect>().fillParent();
    auto& flags = h.world().create("Pad").add<UI_Input>();
    struct Binding {
      const char* name;
      void (UI_Input::*set)();
      void (UI_Input::*clear)();
    };
    const Binding bindings[] = {
        {"Up", &UI_Input::MoveUp_, &UI_Input::MoveUp_Zero},
        {"Down", &UI_Input::MoveDown_, &UI_Input::MoveDown_Zero},
        {"Left", &UI_Input::MoveLeft_, &UI_Input::MoveLeft_Zero},
        {"Right", &UI_Input::MoveRight_, &UI_Input::MoveRight_Zero},
        {"Fire", &UI_Input::Fire_, &UI_Input::Fire_Zero},
    };
    float x = 200;
    for (const Binding& b : bindings) {
      auto& o = h.world().create(b.name, &canvas);
      o.add<engine::UiRect>().pinAt({0, 0}, {x, 500}, {150, 150});
      auto& button = o.add<engine::UiButton>();
      button.onPress.emplace_back([&flags, set = b.set] { (flags.*set)(); });
      button.onRelease.emplace_back([&flags, clear = b.clear] { (flags.*clear)(); });
      if (std::string(b.name) == "Fire") fireButton = &button;
      x += 200;
    }
    h.step();
  }
  // The centre of the button at `index` (0 up … 4 fire), in window pixels.
  static engine::Vec2 at(int index) { return {200.0f + 200.0f * index, 500.0f}; }
  engine::Input& in() { return h.engine().input(); }
};

}  // namespace

TEST(OnScreenPad, AHeldDirectionStaysWhileAnotherFingerFires) {
  Pad p;
  p.in().touchDown(1, Pad::at(2));  // left
  p.h.step();
  EXPECT_EQ(UI_Input::MoveLeft, 1);
  p.in().touchDown(2, Pad::at(4));  // fire
  p.h.step();
  EXPECT_EQ(UI_Input::Fire, 1);
  EXPECT_EQ(UI_Input::MoveLeft, 1);
  p.in().touchUp(2);
  p.h.step();
  EXPECT_EQ(UI_Input::Fire, 0);
  EXPECT_EQ(UI_Input::MoveLeft, 1) << "lifting a finger releases only its own button";
  p.in().touchUp(1);
  p.h.step();
  EXPECT_EQ(UI_Input::MoveLeft, 0);
}

TEST(OnScreenPad, TwoFingersPressTwoButtonsInTheSameFrame) {
  Pad p;
  p.in().touchDown(1, Pad::at(0));
  p.in().touchDown(2, Pad::at(3));
  p.h.step();
  EXPECT_EQ(UI_Input::MoveUp, 1);
  EXPECT_EQ(UI_Input::MoveRight, 1);
}

TEST(OnScreenPad, AMouseClickDuringATouchIsIgnored) {
  Pad p;
  int clicks = 0;
  p.fireButton->onClick.emplace_back([&clicks] { ++clicks; });
  p.in().touchDown(1, Pad::at(0));
  p.in().mouseDown(Pad::at(4));  // the platform's copy of a contact, or a real mouse: ignored
  p.h.step();
  EXPECT_EQ(UI_Input::MoveUp, 1);
  EXPECT_EQ(UI_Input::Fire, 0);
  p.in().mouseUp(Pad::at(4));
  p.h.step();
  EXPECT_EQ(clicks, 0);

  // Without touches the mouse works.
  p.in().touchUp(1);
  p.h.step();
  p.in().mouseDown(Pad::at(4));
  p.h.step();
  EXPECT_EQ(UI_Input::Fire, 1);
  p.in().mouseUp(Pad::at(4));
  p.h.step();
  EXPECT_EQ(UI_Input::Fire, 0);
  EXPECT_EQ(clicks, 1);
}

TEST(OnScreenPad, AScreenWithThePadStartsWithEveryFlagReleased) {
  UI_Input::MoveUp = UI_Input::Fire = 1;  // left set by an earlier screen
  Pad p;
  EXPECT_EQ(UI_Input::MoveUp, 0);
  EXPECT_EQ(UI_Input::Fire, 0);
}

// The pause hides the pad: a button held at that moment lets go of its flag, and the finger's
// later lift changes nothing.
TEST(OnScreenPad, AHeldButtonThatIsHiddenReleasesItsFlag) {
  Pad p;
  p.in().touchDown(1, Pad::at(0));  // up
  p.in().touchDown(2, Pad::at(4));  // fire
  p.h.step();
  ASSERT_EQ(UI_Input::MoveUp, 1);
  ASSERT_EQ(UI_Input::Fire, 1);
  engine::Object* canvas = p.h.object("Canvas");
  canvas->setActive(false);
  EXPECT_EQ(UI_Input::MoveUp, 0);
  EXPECT_EQ(UI_Input::Fire, 0);
  p.in().touchUp(1);
  p.h.step();
  canvas->setActive(true);
  p.h.step();
  EXPECT_EQ(UI_Input::MoveUp, 0) << "no press came back with the pad";
  p.in().touchDown(3, Pad::at(0));
  p.h.step();
  EXPECT_EQ(UI_Input::MoveUp, 1) << "a new press works";
  EXPECT_FALSE(p.fireButton->isPressed()) << "the finger still down on fire pressed it before it was hidden";
}

// The pad of the real battle screen, touched where a player's thumbs are, on a phone held
// sideways and upright: a thumb held on → and rolled onto ↑ drives up; another finger fires and
// holds fire; a second finger on the held arrow keeps it held when either lifts.
namespace {

struct BattleThumbs {
  Harness h;
  explicit BattleThumbs(engine::Vec2 screen) {
    h.engine().setScreenSize(screen);
    h.load(core::CustomBattle);  // an empty slot: an empty field
    h.step(5);
  }
  engine::Vec2 centre(const char* name) {
    const engine::RectF r = h.object(name)->get<engine::UiRect>()->screenRect();
    return {r.x + r.w / 2, r.y + r.h / 2};
  }
  engine::Input& in() { return h.engine().input(); }
};

}  // namespace

TEST(OnScreenPad, OnTheBattleScreenAThumbSlidesFromArrowToArrowWhileTheOtherFires) {
  for (engine::Vec2 screen : {engine::Vec2{844, 390}, engine::Vec2{390, 844}}) {
    SCOPED_TRACE(std::to_string(static_cast<int>(screen.x)) + "x" + std::to_string(static_cast<int>(screen.y)));
    BattleThumbs b(screen);
    auto* tank = b.h.find<actors::PlayerController>();
    ASSERT_NE(tank, nullptr);
    b.in().touchDown(3, b.centre("MoveRightButton"));
    b.h.step(10);
    EXPECT_EQ(UI_Input::MoveRight, 1);
    EXPECT_FLOAT_EQ(tank->object().angle(), 270.0f) << "facing right";
    // Rolled onto the arrow above, through the gap between them.
    const engine::Vec2 from = b.centre("MoveRightButton"), to = b.centre("MoveUpButton");
    b.in().touchMove(3, {(from.x + to.x) / 2, (from.y + to.y) / 2});
    b.h.step();
    b.in().touchMove(3, to);
    b.h.step();
    EXPECT_EQ(UI_Input::MoveRight, 0);
    EXPECT_EQ(UI_Input::MoveUp, 1);
    b.h.step(10);
    EXPECT_FLOAT_EQ(tank->object().angle(), 0.0f) << "facing up";

    b.in().touchDown(4, b.centre("FireButton"));
    b.h.step();
    EXPECT_EQ(UI_Input::Fire, 1);
    b.h.step(5);
    EXPECT_NE(b.h.object("PlayerBullet"), nullptr) << "a shot is on its way";
    EXPECT_EQ(UI_Input::MoveUp, 1);

    // A second finger on ↑: lifting the first keeps ↑ held, lifting the second releases it.
    b.in().touchDown(5, to);
    b.h.step();
    b.in().touchUp(3);
    b.h.step();
    EXPECT_EQ(UI_Input::MoveUp, 1);
    b.in().touchUp(5);
    b.h.step();
    EXPECT_EQ(UI_Input::MoveUp, 0);
    EXPECT_EQ(UI_Input::Fire, 1) << "fire is still held";
    b.in().touchUp(4);
    b.h.step();
    EXPECT_EQ(UI_Input::Fire, 0);
  }
}
