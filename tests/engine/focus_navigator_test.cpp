// Keyboard and controller focus: which controls it reaches and in what order, the keys that
// move it and press, sliders stepped by keys, the pointer taking over, and the hover.
#include "engine/ui/ui_focus_navigator.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/ui_text_field.h"
#include "ui_test_support.h"

using engine::UiSelectable;
using engine::Vec2;

namespace {

// A UI screen with a navigator added to the object that holds its event system. The pointer is
// just a view of that component; the object owns it.
struct FocusScreen : UiScreen {
  engine::FocusNavigator* focus = nullptr;
  FocusScreen() { focus = &events->object().add<engine::FocusNavigator>(); }

  // Asks the navigator afresh on each call and turns the controls into names, so an expected order
  // can be written as plain strings.
  std::vector<std::string> order() {
    std::vector<std::string> names;
    for (UiSelectable* c : focus->focusOrder()) names.push_back(c->object().name());
    return names;
  }
  // "-" means that no control has the focus. A focus that is held but hidden still gives its name,
  // so tests check shown() separately.
  std::string focused() const { return focus->focused() ? focus->focused()->object().name() : "-"; }
  /// A key down for one frame, then up for one frame; "shift+tab" holds shift around it.
  void press(const std::string& key) {
    // rfind with position 0 can match at the start alone, so this is a prefix test. "shift+tab"
    // gives shift = true and, with the six characters of "shift+" cut off, the name "tab". Shift
    // goes down before the key and comes up after it, so it is held for the whole press.
    const bool shift = key.rfind("shift+", 0) == 0;
    const std::string name = shift ? key.substr(6) : key;
    if (shift) input().keyDown("shift");
    input().keyDown(name);
    h.step();
    input().keyUp(name);
    if (shift) input().keyUp("shift");
    h.step();
  }
  void pressAll(const std::vector<std::string>& keys) {
    for (const std::string& k : keys) press(k);
  }
};

// Controls laid out out of creation order: a row of two where the right one stands a little
// higher, a tall slider beside a short button whose centre is higher, and a wide button at the
// bottom.
void addLayout(FocusScreen& s) {
  // The slider's centre is at y = 400 + 60 = 460 and the small button's at 400 + 30 = 430, so
  // sorting by centre height alone would put small first. Likewise right, at y 90, would come
  // before left, at y 100. Tests count on these positions for the order left, right, slider,
  // small, bottom.
  s.button("bottom", {100, 800}, {800, 100});
  s.button("right", {600, 90});
  s.button("left", {100, 100});
  s.element("slider", {100, 400}, {400, 120}).add<engine::UiSlider>();
  s.button("small", {600, 400}, {200, 60});
}

TEST(FocusOrder, GoesByRowsFromTheTopAndEachRowFromTheLeft) {
  FocusScreen s;
  addLayout(s);
  s.h.step();
  EXPECT_EQ(s.order(), (std::vector<std::string>{"left", "right", "slider", "small", "bottom"}));
}

TEST(FocusOrder, LeavesOutWhatAPointerCouldNotPress) {
  // The change is made after the layout and before the first step, so the order is read with it
  // already in effect.
  struct Case {
    const char* what;
    std::function<void(FocusScreen&)> change;
    std::vector<std::string> order;
  };
  const Case cases[] = {
      {"an unusable button",
       [](FocusScreen& s) { s.h.object("right")->get<engine::UiButton>()->interactable = false; },
       {"left", "slider", "small", "bottom"}},
      {"a hidden button",
       [](FocusScreen& s) { s.h.object("small")->setActive(false); },
       {"left", "right", "slider", "bottom"}},
      {"a panel over the top row",
       [](FocusScreen& s) {
         // Added after the buttons, so it lies over them. It covers the screen down to y = 300,
         // which takes in left and right but leaves the slider and small, at y = 400, within
         // reach.
         s.element("panel", {0, 0}, {1920, 300}).add<engine::UiImage>();
       },
       {"slider", "small", "bottom"}},
      {"controls on the panel over them",
       [](FocusScreen& s) {
         // The panel covers the whole screen and blocks all of the layout. The button made as its
         // child is not blocked by it and is the one control left.
         auto& panel = s.element("panel", {0, 0}, {1920, 1080});
         panel.add<engine::UiImage>();
         s.button("ok", {900, 500}, {200, 100}, &panel);
       },
       {"ok"}},
      {"a button off the screen",
       [](FocusScreen& s) {
         // The screen is 1920 wide, so a button starting at x = 2000 lies wholly outside it.
         s.button("away", {2000, 100});
       },
       {"left", "right", "slider", "small", "bottom"}},
      {"a caption on a button, which is part of it",
       [](FocusScreen& s) { s.caption(*s.h.object("left"), "LEFT"); },
       {"left", "right", "slider", "small", "bottom"}},
  };
  for (const Case& c : cases) {
    FocusScreen s;
    addLayout(s);
    c.change(s);
    s.h.step();
    EXPECT_EQ(s.order(), c.order) << c.what;
  }
}

// The screen opens on its first control, hidden; Tab goes along the order, the arrows to the
// nearest control that way on the screen (wrapping round to the far side).
TEST(FocusKeys, MoveTheFocusAlongTheOrderOrAcrossTheScreen) {
  // arrows and emptyStop are copied to the navigator's settings of like name; focused is the
  // expected name, or "-" for none, and shown tells whether the focus is visible.
  struct Case {
    std::vector<std::string> keys;
    bool arrows, emptyStop;
    std::string focused;
    bool shown;
  };
  // Without the empty stop the focus already rests on left, so the first Tab goes to right instead
  // of merely revealing left, and five Tabs come round to left. With the stop the keys start at no
  // focus and there are six places in the circle: the sixth Tab goes from bottom to none and the
  // seventh reaches left.
  const Case cases[] = {
      {{}, true, false, "left", false},  // the first control, the frame not yet shown
      {{"tab"}, true, false, "right", true},
      {{"tab", "tab", "tab"}, true, false, "small", true},
      {{"shift+tab"}, true, false, "bottom", true},
      {{"tab", "shift+tab"}, true, false, "left", true},
      {{"tab", "tab", "tab", "tab", "tab"}, true, false, "left", true},  // wraps round
      {{"rb", "rb"}, true, false, "slider", true},
      {{"lb"}, true, false, "bottom", true},
      // Down from left: the slider straight under it, not the nearer small button to the right.
      {{"down"}, true, false, "slider", true},
      {{"down", "down"}, true, false, "bottom", true},
      {{"down", "down", "up"}, true, false, "slider", true},
      {{"right"}, true, false, "right", true},
      {{"right", "down"}, true, false, "small", true},
      {{"right", "right"}, true, false, "left", true},  // round to the far left
      {{"left"}, true, false, "right", true},
      {{"up"}, true, false, "bottom", true},
      {{"down", "right"}, false, false, "left", false},  // the arrows belong to the field
      {{"tab", "down"}, false, false, "right", true},
      {{}, false, true, "-", false},  // where the field takes the keys, no focus to start with
      {{"tab", "tab", "tab", "tab", "tab", "tab"}, false, true, "-", false},  // the stop after the last
      {{"tab", "tab", "tab", "tab", "tab", "tab", "tab"}, false, true, "left", true},
      {{"shift+tab"}, false, true, "bottom", true},
  };
  for (const Case& c : cases) {
    FocusScreen s;
    addLayout(s);
    // Set before the first step, because that step decides whether the screen opens on its first
    // control or on none.
    s.focus->arrowKeys = c.arrows;
    s.focus->emptyStop = c.emptyStop;
    s.h.step();
    s.pressAll(c.keys);
    std::string keys;
    for (const auto& k : c.keys) keys += k + " ";
    EXPECT_EQ(s.focused(), c.focused) << keys << "arrows " << c.arrows << " stop " << c.emptyStop;
    EXPECT_EQ(s.focus->shown(), c.shown) << keys << "arrows " << c.arrows << " stop " << c.emptyStop;
    // The control itself reports the focus just when the navigator shows it. A focus held but
    // hidden must not be reported by the control.
    if (UiSelectable* f = s.focus->focused()) {
      EXPECT_EQ(f->hasFocus(), c.shown);
    }
  }
}

TEST(FocusKeys, OnlyTheFocusedControlShowsTheFocus) {
  FocusScreen s;
  addLayout(s);
  s.h.step();
  s.pressAll({"tab"});
  int shown = 0;
  // hasFocus() adds 0 or 1, so the sum catches a frame left behind on a control that the focus has
  // moved away from.
  for (UiSelectable* c : s.focus->focusOrder()) shown += c->hasFocus();
  EXPECT_EQ(shown, 1);
  EXPECT_TRUE(s.h.object("right")->get<engine::UiButton>()->hasFocus());
  EXPECT_FALSE(s.h.object("left")->get<engine::UiButton>()->hasFocus());
}

// A control that turns unusable under the focus keeps it: Enter does nothing there, and the keys
// go on from where it stands.
TEST(FocusKeys, AControlThatTurnsUnusableKeepsTheFocus) {
  FocusScreen s;
  addLayout(s);
  Calls clicks;
  auto* right = s.h.object("right")->get<engine::UiButton>();
  right->onClick.push_back(clicks.listener());
  auto* small = s.h.object("small")->get<engine::UiButton>();
  Calls smallClicks;
  small->onClick.push_back(smallClicks.listener());
  s.h.step();
  // Tab moves from left to right, and Return then clicks it once while it is still usable. That
  // one click is the count that must not grow later.
  s.pressAll({"tab", "return"});
  EXPECT_EQ(clicks.n, 1);
  right->interactable = false;  // bought to the maximum
  s.h.step();
  EXPECT_EQ(s.focused(), "right");
  EXPECT_TRUE(right->hasFocus()) << "the frame stays on it";
  s.pressAll({"return", "return"});
  EXPECT_EQ(clicks.n, 1);
  EXPECT_EQ(smallClicks.n, 0) << "no other control is pressed in its place";
  // Moves away from the unusable button, which shows that it still serves as a starting point for
  // the arrows.
  s.pressAll({"down"});
  EXPECT_EQ(s.focused(), "small");
  // Once the focus has left the unusable button it is no longer a target, so going up from small
  // lands on left, the other control of the top row.
  s.pressAll({"up"});
  EXPECT_EQ(s.focused(), "left") << "the unusable one is passed over";
  s.focus->setFocus(right);
  EXPECT_EQ(s.focused(), "left") << "nor can it be given the focus";

  // Held by the focus, it still counts in Tab's order from where it stands.
  FocusScreen t;
  // A fresh screen, since on the first one the focus has already left the unusable button. Here
  // Tab goes from right to slider, its neighbour in the order, and Shift+Tab goes back past right
  // to left.
  addLayout(t);
  t.h.step();
  t.pressAll({"tab"});
  t.h.object("right")->get<engine::UiButton>()->interactable = false;
  t.h.step();
  t.pressAll({"tab"});
  EXPECT_EQ(t.focused(), "slider");
  t.pressAll({"shift+tab"});
  EXPECT_EQ(t.focused(), "left");
}

// A dialog owns the focus: it opens on its first control, Tab and the arrows stay inside it (the
// arrows even where they belong to the field), and when it closes the focus goes back.
TEST(FocusKeys, ADialogOwnsTheFocusWhileItIsShown) {
  // Run both for a menu, where arrows and space belong to the navigator, and for a screen whose
  // field takes them and which has an empty stop. Inside the dialog both must behave the same.
  for (bool fieldScreen : {false, true}) {
    FocusScreen s;
    addLayout(s);
    s.focus->arrowKeys = s.focus->spaceKey = !fieldScreen;
    s.focus->emptyStop = fieldScreen;
    auto& dialog = s.element("dialog", {700, 600}, {600, 300});
    dialog.add<engine::UiImage>();
    dialog.add<engine::UiDialog>();
    s.button("no", {20, 100}, {200, 100}, &dialog);  // from the dialog's corner
    s.button("yes", {380, 100}, {200, 100}, &dialog);
    // Hidden before the first step, so the screen first opens with its own controls and the dialog
    // takes the focus over later.
    dialog.setActive(false);
    s.h.step();
    s.pressAll({"tab"});
    // On the field screen Tab goes from no focus to left; on the other it goes on from left,
    // already focused, to right.
    ASSERT_EQ(s.focused(), fieldScreen ? "left" : "right");
    dialog.setActive(true);
    s.h.step();
    EXPECT_EQ(s.focused(), "no") << "it opens on its first control";
    EXPECT_TRUE(s.focus->shown()) << "the keys were in use";
    s.pressAll({"right"});
    EXPECT_EQ(s.focused(), "yes");
    s.pressAll({"right"});
    EXPECT_EQ(s.focused(), "no") << "round within the dialog";
    // From no, three Tabs give yes, no, yes. An empty stop in the circle would end this at no
    // instead.
    s.pressAll({"tab", "tab", "tab"});
    EXPECT_EQ(s.focused(), "yes") << "Tab wraps within it, with no empty stop";
    // The two buttons stand side by side, so down and then up ends on yes again, and left goes to
    // no.
    s.pressAll({"down", "up", "left"});
    EXPECT_EQ(s.focused(), "no");
    std::vector<std::string> order;
    // The order itself is narrowed to the dialog while it is shown, not just the movement of the
    // focus.
    for (UiSelectable* c : s.focus->focusOrder()) order.push_back(c->object().name());
    EXPECT_EQ(order, (std::vector<std::string>{"no", "yes"}));
    dialog.setActive(false);
    s.h.step();
    // The focus does not return to the control it had before. Right was focused when the dialog
    // opened on the menu, yet it closes to left, the first control; with an empty stop it closes
    // to none.
    EXPECT_EQ(s.focused(), fieldScreen ? "-" : "left") << "closed, the focus is the screen's again";
  }
}

TEST(FocusPress, PressesWhileTheKeyIsDownAndClicksWhenItGoesUp) {
  FocusScreen s;
  auto& b = s.button("b", {100, 100});
  Calls press, release, click;
  b.onPress.push_back(press.listener());
  b.onRelease.push_back(release.listener());
  b.onClick.push_back(click.listener());
  s.h.step();
  // With a single control Tab comes round to the same one, so this brings out the frame and leaves
  // the focus on b.
  s.press("tab");

  s.input().keyDown("return");
  s.h.step();
  EXPECT_EQ(press.n, 1);
  EXPECT_EQ(b.state(), UiSelectable::State::Pressed) << "it looks pressed while the key is held";
  EXPECT_EQ(click.n, 0);
  // Three more frames with the key still down, to show that the press comes from the key going
  // down and not from its being held.
  s.h.step(3);
  EXPECT_EQ(press.n, 1) << "a held key presses once";
  s.input().keyUp("return");
  s.h.step();
  EXPECT_EQ(release.n, 1);
  EXPECT_EQ(click.n, 1);
  // Normal and not Hovered, since no mouse has been moved in this test.
  EXPECT_EQ(b.state(), UiSelectable::State::Normal);

  s.press("space");
  EXPECT_EQ(click.n, 2) << "space presses as return does";
  // Changed while the screen is running: the setting takes effect for the next press without
  // setting the screen up again.
  s.focus->spaceKey = false;
  s.press("space");
  EXPECT_EQ(click.n, 2) << "space fires on a battle screen, it does not press";
}

TEST(FocusPress, ClicksNothingWhenTheFocusMovesOrTheControlGoesAway) {
  struct Case {
    const char* what;
    // Run while Return is held, between the frame that saw it go down and the one that sees it
    // come up.
    std::function<void(FocusScreen&)> meanwhile;
  };
  const Case cases[] = {
      {"tab while the key is down", [](FocusScreen& s) { s.press("tab"); }},
      {"the button made unusable",
       [](FocusScreen& s) { s.h.object("a")->get<engine::UiButton>()->interactable = false; }},
      {"the button hidden", [](FocusScreen& s) { s.h.object("a")->setActive(false); }},
  };
  for (const Case& c : cases) {
    FocusScreen s;
    auto& a = s.button("a", {100, 100});
    s.button("b", {100, 300});
    Calls click;
    a.onClick.push_back(click.listener());
    s.h.step();
    s.press("tab");
    s.input().keyDown("return");
    s.h.step();
    c.meanwhile(s);
    s.input().keyUp("return");
    s.h.step(2);
    EXPECT_EQ(click.n, 0) << c.what;
    EXPECT_FALSE(a.isPressed()) << c.what;
  }
}

TEST(FocusTyping, EnterStartsTypingInAFieldAndTheFieldKeepsTheKeysUntilEnterEndsIt) {
  FocusScreen s;
  auto& field = s.element("field", {100, 100}, {600, 100}).add<engine::UiTextField>();
  auto& below = s.button("below", {100, 300});
  Calls click;
  below.onClick.push_back(click.listener());
  s.h.step();
  // Two kinds of focus are told apart here: s.focused() names the control the navigator stands on,
  // while field.focused() says whether the field is taking typed text.
  ASSERT_EQ(s.focused(), "field") << "the screen opens on its first control";
  EXPECT_FALSE(field.focused()) << "the focus alone does not start typing";
  s.press("return");
  ASSERT_TRUE(field.focused()) << "Enter on it does";

  // Text comes in through textInput(), apart from key presses, so the space key below adds
  // nothing. The caret stands after "1.AB C"; left puts it before the C and backspace removes the
  // space, giving "1.ABC". Had the space key typed a space, backspace would have taken the C.
  s.input().textInput("1.AB C");
  s.h.step();
  s.pressAll({"down", "right", "tab", "space", "left", "backspace"});
  EXPECT_EQ(s.focused(), "field") << "no key moved the focus while typing";
  EXPECT_EQ(click.n, 0) << "nor pressed another control";
  EXPECT_TRUE(field.focused());
  EXPECT_EQ(field.text(), "1.ABC") << "the field took the keys: left stepped back over the C, backspace took the space";

  s.press("return");
  EXPECT_FALSE(field.focused()) << "Enter ends the typing";
  // Down now moves to the button and Return clicks it, where the same keys had no such effect
  // during the typing.
  s.pressAll({"down", "return"});
  EXPECT_EQ(s.focused(), "below");
  EXPECT_EQ(click.n, 1) << "and the keys belong to the navigator again";

  // Started by a press of the mouse, the typing holds the keys the same way.
  s.mouseClick({300, 150});
  // The field spans x 100 to 700 and y 100 to 200, so the click at (300, 150) falls inside it.
  ASSERT_TRUE(field.focused());
  // Tab must be swallowed by the typing, and the Return that ends it must not press a control as
  // well, so the click count stays at 1.
  s.pressAll({"tab", "return"});
  EXPECT_FALSE(field.focused());
  EXPECT_FALSE(s.focus->shown()) << "the pointer hid the focus, and Enter only ended the typing";
  EXPECT_EQ(click.n, 1);
}

TEST(FocusPress, FlipsAFocusedToggle) {
  FocusScreen s;
  auto& t = s.element("t", {100, 100}, {300, 80}).add<engine::UiToggle>();
  s.h.step();
  // The toggle is alone on the screen, so Tab leaves the focus on it. One full press of Return
  // turns it on, and the next turns it off again.
  s.pressAll({"tab", "return"});
  EXPECT_TRUE(t.isOn());
  s.press("return");
  EXPECT_FALSE(t.isOn());
}

TEST(FocusSlider, LeftAndRightStepAFocusedSliderOntoItsGrid) {
  // A step goes to the next multiple of 0.1 in its direction and does not simply add 0.1: from
  // 0.55, right gives 0.6 and left gives 0.5. At the ends it stops, so 0.95 goes to 1.0 and 1.0
  // stays there.
  struct Case {
    float start;
    std::vector<std::string> keys;
    float value;
  };
  const Case cases[] = {
      {0.5f, {"left"}, 0.4f},  {0.5f, {"right", "right"}, 0.7f}, {0.55f, {"right"}, 0.6f},
      {0.55f, {"left"}, 0.5f}, {0.95f, {"right"}, 1.0f},         {1.0f, {"right"}, 1.0f},
      {0.0f, {"left"}, 0.0f},  {0.3f, {"right", "left"}, 0.3f},
  };
  for (const Case& c : cases) {
    FocusScreen s;
    auto& slider = s.element("s", {100, 100}, {400, 60}).add<engine::UiSlider>();
    slider.setValue(c.start);
    int changes = 0;
    slider.onValueChanged.emplace_back([&changes](float) { ++changes; });
    s.h.step();
    s.press("tab");
    s.pressAll(c.keys);
    // Compared with a tolerance because tenths have no exact float form.
    EXPECT_NEAR(slider.value(), c.value, 1e-5f) << "from " << c.start;
    EXPECT_EQ(s.focused(), "s") << "left and right stay on the slider";
  }
  // With the arrows given to the field, left and right leave a slider alone.
  FocusScreen s;
  // Tab still reaches the slider here; the arrow key alone is ignored, and the value stays at 0.5.
  auto& slider = s.element("s", {100, 100}, {400, 60}).add<engine::UiSlider>();
  slider.setValue(0.5f);
  s.focus->arrowKeys = false;
  s.h.step();
  s.pressAll({"tab", "right"});
  EXPECT_FLOAT_EQ(slider.value(), 0.5f);
}

TEST(FocusPointer, APointerPressHidesTheFocusAndALostFocusMovesToTheFirstControl) {
  FocusScreen s;
  addLayout(s);
  s.h.step();
  s.pressAll({"tab"});
  ASSERT_EQ(s.focused(), "right");
  ASSERT_TRUE(s.focus->shown());
  // Clear of the layout, whose bottom button ends at x = 900. A press that hits no control hides
  // the focus all the same.
  s.tap({1500, 900});  // on nothing
  EXPECT_FALSE(s.focus->shown());
  EXPECT_FALSE(s.h.object("right")->get<engine::UiButton>()->hasFocus());
  s.h.step();
  EXPECT_FALSE(s.focus->shown()) << "it stays hidden until a key is used";
  // The hidden focus stayed on right, so Tab goes on to slider and does not start again from left.
  s.pressAll({"tab"});
  EXPECT_EQ(s.focused(), "slider") << "and the keys go on from where it was";

  // Goes back to right first, so that the control hidden next is the one holding the focus.
  s.pressAll({"shift+tab"});
  s.h.object("right")->setActive(false);  // a page changes under the keyboard player
  s.h.step();
  EXPECT_EQ(s.focused(), "left");

  // Where the field takes the keys, a lost focus stays lost.
  s.focus->emptyStop = true;
  // Left has the focus at this point. With the empty stop on, hiding it leaves none focused, where
  // the step before moved on to the first control.
  s.h.object("left")->setActive(false);
  s.h.step();
  EXPECT_EQ(s.focused(), "-");
}

TEST(Hover, TheControlUnderTheMouseIsHoveredEvenOverItsCaption) {
  FocusScreen s;
  auto& a = s.button("a", {100, 100});
  auto& b = s.button("b", {100, 300});
  s.caption(a.object(), "A");
  // Made unusable to show that hovering and state are separate: b still reports the mouse over it,
  // while its state stays Disabled.
  b.interactable = false;
  s.h.step();
  EXPECT_FALSE(a.isHovered()) << "no mouse seen yet";

  s.input().mouseMove({150, 150});
  s.h.step();
  EXPECT_TRUE(a.isHovered());
  EXPECT_EQ(a.state(), UiSelectable::State::Hovered);
  // The event system names the button and not the caption lying on it, so hovering is settled on
  // the control that owns the caption.
  EXPECT_EQ(s.events->hovered(), &a);

  s.input().mouseDown({150, 150});
  s.h.step();
  EXPECT_EQ(a.state(), UiSelectable::State::Pressed) << "pressed shows over hovered";
  s.input().mouseUp({150, 150});
  s.h.step();

  // The button came up in the frame before, so this is a plain move without a press, from a down
  // to b.
  s.input().mouseMove({150, 350});
  s.h.step();
  EXPECT_FALSE(a.isHovered());
  EXPECT_TRUE(b.isHovered());
  EXPECT_EQ(b.state(), UiSelectable::State::Disabled) << "an unusable control does not light up";

  s.input().mouseMove({1500, 900});
  s.h.step();
  EXPECT_FALSE(b.isHovered());
  EXPECT_EQ(s.events->hovered(), nullptr);
}

TEST(Hover, FocusAndChosenMarksAreDrawnAroundTheControl) {
  FocusScreen s;
  auto& a = s.button("a", {100, 100});
  s.h.step();
  // Draws this one button into a new list and counts the fills that stick out past any edge of its
  // rectangle. The button's own fills lie inside and do not count, so the number is that of frame
  // sides drawn around it.
  auto fillsOutside = [&] {
    engine::DrawList list;
    a.draw(list, 0);
    const engine::RectF r = a.rect()->screenRect();
    int n = 0;
    for (const auto& c : list.commands())
      if (c.kind == engine::DrawCommand::Kind::Fill &&
          (c.dest.x < r.x || c.dest.y < r.y || c.dest.x + c.dest.w > r.x + r.w || c.dest.y + c.dest.h > r.y + r.h))
        ++n;
    return n;
  };
  EXPECT_EQ(fillsOutside(), 0);
  s.press("tab");
  EXPECT_EQ(fillsOutside(), 4) << "a frame of four sides";
  // No step is needed after this, as draw() is called directly and reads the mark at once. The
  // focus frame from Tab is still there, so its 4 sides and the 4 of the chosen frame make 8, all
  // reaching outside the button.
  a.chosen = true;
  EXPECT_EQ(fillsOutside(), 8) << "the chosen frame inside the focus frame";
}

}  // namespace
