// Pointer dispatch through the event system and the standard input module: clicks, presses and
// releases, hits, multi-touch, enter and exit, drags, drops and the frame order.
#include <gtest/gtest.h>

#include "engine/ui/pointer_event_trigger.h"
#include "probe.h"
#include "ui_test_support.h"

using engine::PointerRecord;
using engine::Vec2;

namespace {

/// Writes the pointer events it gets into a journal as "NAME.event".
engine::PointerEventTrigger& listen(engine::Object& o, Journal& j) {
  auto& t = o.add<engine::PointerEventTrigger>();
  auto note = [&j, name = o.name()](const char* what) {
    return [&j, name, what](PointerRecord&) { j.add(name + "." + what); };
  };
  t.onEnter.push_back(note("enter"));
  t.onExit.push_back(note("exit"));
  t.onDown.push_back(note("down"));
  t.onUp.push_back(note("up"));
  t.onClick.push_back(note("click"));
  return t;
}

struct ButtonCalls {
  Calls press, release, click;
  explicit ButtonCalls(engine::UiButton& b) {
    b.onPress.push_back(press.listener());
    b.onRelease.push_back(release.listener());
    b.onClick.push_back(click.listener());
  }
};

}  // namespace

TEST(PointerClick, IsADownAndAnUpOnTheSameButton) {
  UiScreen s;
  auto& a = s.button("a", {0, 0});
  auto& b = s.button("b", {400, 0});
  ButtonCalls ca(a), cb(b);

  s.input().touchDown(0, {50, 50});
  s.h.step();
  EXPECT_EQ(ca.press.n, 1);
  EXPECT_TRUE(a.isPressed());
  EXPECT_EQ(ca.click.n, 0) << "no click before the release";
  s.input().touchUp(0);
  s.h.step();
  EXPECT_EQ(ca.release.n, 1);
  EXPECT_EQ(ca.click.n, 1);
  EXPECT_FALSE(a.isPressed());

  // Down on a, moved to b, up over b: a is released without a click; b gets nothing.
  s.input().touchDown(0, {50, 50});
  s.h.step();
  s.input().touchMove(0, {450, 50});
  s.h.step();
  s.input().touchUp(0);
  s.h.step();
  EXPECT_EQ(ca.press.n, 2);
  EXPECT_EQ(ca.release.n, 2);
  EXPECT_EQ(ca.click.n, 1);
  EXPECT_EQ(cb.press.n + cb.release.n + cb.click.n, 0);

  // The same with the mouse; and a press that leaves and comes back still clicks.
  s.mouseClick({50, 50}, {450, 50});
  EXPECT_EQ(ca.click.n, 1);
  EXPECT_EQ(cb.click.n, 0);
  s.input().mouseDown({50, 50});
  s.h.step();
  s.input().mouseMove({450, 50});
  s.h.step();
  s.input().mouseUp({60, 60});
  s.h.step();
  EXPECT_EQ(ca.click.n, 2);
}

TEST(PointerClick, AnUnusableButtonNeitherReactsNorLetsThePointerThrough) {
  UiScreen s;
  auto& under = s.button("under", {0, 0});
  auto& over = s.button("over", {0, 0});
  over.interactable = false;
  ButtonCalls cu(under), co(over);
  s.tap({50, 50});
  s.mouseClick({60, 60});
  EXPECT_EQ(co.press.n + co.release.n + co.click.n, 0);
  EXPECT_EQ(cu.press.n + cu.click.n, 0) << "the unusable button still covers the one under it";
  over.click();
  EXPECT_EQ(co.click.n, 0) << "a click by code obeys the usable flag too";

  over.interactable = true;
  s.tap({50, 50});
  EXPECT_EQ(co.click.n, 1);

  // Made unusable while held: the release still arrives, the click does not.
  s.input().touchDown(0, {50, 50});
  s.h.step();
  over.interactable = false;
  s.input().touchUp(0);
  s.h.step();
  EXPECT_EQ(co.release.n, 2);
  EXPECT_EQ(co.click.n, 1);
}

TEST(PointerClick, GoesToTheTopmostActiveElement) {
  UiScreen s;
  auto& first = s.button("first", {0, 0});
  auto& second = s.button("second", {0, 0});  // later sibling: drawn over the first
  ButtonCalls c1(first), c2(second);
  s.tap({50, 50});
  EXPECT_EQ(c2.click.n, 1);
  EXPECT_EQ(c1.click.n, 0);

  second.object().setActive(false);
  s.tap({50, 50});
  EXPECT_EQ(c1.click.n, 1) << "an inactive button is not hit";
  EXPECT_EQ(c2.click.n, 1);

  // A canvas with a higher sort order is above, whatever the creation order.
  auto& top = s.h.world().create("Top");
  top.add<engine::Canvas>().sortOrder = 1;
  auto& overlay = s.button("overlay", {0, 0}, {200, 100}, &top);
  ButtonCalls co(overlay);
  auto& bottom = s.h.world().create("Bottom");
  bottom.add<engine::Canvas>().sortOrder = -1;
  ButtonCalls cb(s.button("below", {0, 0}, {200, 100}, &bottom));
  s.tap({50, 50});
  EXPECT_EQ(co.click.n, 1);
  EXPECT_EQ(c1.click.n, 1);
  EXPECT_EQ(cb.click.n, 0);

  top.setActive(false);  // a hidden parent hides everything under it
  s.tap({50, 50});
  EXPECT_EQ(c1.click.n, 2);
  EXPECT_EQ(co.click.n, 1);
}

TEST(PointerClick, ACaptionDoesNotStopTheClickOfItsButton) {
  UiScreen s;
  auto& button = s.button("b", {0, 0});
  auto& label = s.caption(button.object(), "OK");
  ButtonCalls c(button);
  s.tap({50, 50});
  EXPECT_EQ(c.click.n, 1) << "labels let pointers through";
  label.raycastTarget = true;
  s.tap({50, 50});
  EXPECT_EQ(c.click.n, 2) << "a label that takes pointers passes the click up to its button";
  s.tap({500, 500});
  EXPECT_EQ(c.click.n, 2);
}

TEST(PointerClick, QuickRepeatedPressesCountUp) {
  UiScreen s;
  auto& b = s.button("b", {0, 0});
  std::vector<int> counts;
  auto& trigger = b.object().add<engine::PointerEventTrigger>();
  trigger.onClick.push_back([&](PointerRecord& p) { counts.push_back(p.clickCount); });
  s.mouseClick({50, 50});
  s.mouseClick({50, 50});
  s.mouseClick({50, 50});
  s.h.step(30);  // half a second
  s.mouseClick({50, 50});
  s.tap({50, 50});
  s.tap({50, 50});  // every finger is a new pointer
  EXPECT_EQ(counts, (std::vector<int>{1, 2, 3, 1, 1, 1}));
}

TEST(PointerClick, HandlersRunBeforeTheFrameCallbacksOfTheSameFrameAndWhileTimeIsFrozen) {
  UiScreen s;
  Calls clicks;
  s.button("b", {0, 0}).onClick.push_back(clicks.listener());
  Journal j;
  auto& probe = s.h.world().create("probe").add<Probe>(j, "probe");
  int seenInFrame = -1;
  probe.whenFrame = [&] { seenInFrame = clicks.n; };
  s.h.engine().time().setTimeScale(0);
  s.tap({50, 50});
  EXPECT_EQ(clicks.n, 1);
  EXPECT_EQ(seenInFrame, 1) << "the click came before onFrame in the frame of the release";
}

TEST(PointerMultiTouch, EachFingerPressesAndReleasesItsOwnButton) {
  UiScreen s;
  auto& left = s.button("left", {0, 0});
  auto& fire = s.button("fire", {1000, 0});
  ButtonCalls cl(left), cf(fire);

  s.input().touchDown(0, {50, 50});
  s.input().touchDown(1, {1050, 50});
  s.h.step();
  EXPECT_EQ(cl.press.n, 1) << "both presses land in the same frame";
  EXPECT_EQ(cf.press.n, 1);

  s.input().touchUp(1);  // lift the fire finger only
  s.h.step();
  EXPECT_EQ(cf.release.n, 1);
  EXPECT_EQ(cf.click.n, 1);
  EXPECT_EQ(cl.release.n, 0);
  EXPECT_TRUE(left.isPressed());

  s.input().touchDown(1, {1050, 50});  // fire again while left stays held
  s.h.step();
  s.input().touchUp(1);
  s.h.step();
  EXPECT_EQ(cf.press.n, 2);
  EXPECT_EQ(cf.click.n, 2);
  EXPECT_TRUE(left.isPressed());

  // Two fingers on one button: it stays pressed until the last one lifts, and its listeners
  // hear one press and one release.
  s.input().touchDown(1, {60, 60});
  s.h.step();
  EXPECT_EQ(cl.press.n, 1) << "a second finger on a held button is no new press";
  s.input().touchUp(0);
  s.h.step();
  EXPECT_TRUE(left.isPressed());
  EXPECT_EQ(cl.release.n, 0) << "the other finger still holds it";
  s.input().touchUp(1);
  s.h.step();
  EXPECT_FALSE(left.isPressed());
  EXPECT_EQ(cl.release.n, 1);
}

// A button with slideOn (a pad's arrow) takes a touch that slides onto it as a press and one
// that slides off as a release; a plain button keeps to the finger that went down on it.
TEST(PointerMultiTouch, AFingerSlidesFromOneArrowOntoTheNext) {
  UiScreen s;
  auto& right = s.button("right", {0, 0});
  auto& up = s.button("up", {300, 0});
  auto& plain = s.button("plain", {600, 0});
  right.slideOn = up.slideOn = true;
  ButtonCalls cr(right), cu(up), cp(plain);

  s.input().touchDown(0, {50, 50});
  s.h.step();
  EXPECT_TRUE(right.isPressed());
  s.input().touchMove(0, {350, 50});  // rolled onto up
  s.h.step();
  EXPECT_FALSE(right.isPressed());
  EXPECT_TRUE(up.isPressed());
  EXPECT_EQ(cr.release.n, 1);
  EXPECT_EQ(cu.press.n, 1);
  s.input().touchMove(0, {650, 50});  // onto a plain button: nothing there
  s.h.step();
  EXPECT_FALSE(up.isPressed());
  EXPECT_FALSE(plain.isPressed());
  EXPECT_EQ(cp.press.n, 0);
  s.input().touchMove(0, {60, 60});  // back onto right
  s.h.step();
  EXPECT_TRUE(right.isPressed());
  s.input().touchUp(0);
  s.h.step();
  EXPECT_FALSE(right.isPressed());
  EXPECT_EQ(cr.press.n, 2);
  EXPECT_EQ(cr.release.n, 2);
  EXPECT_EQ(cu.release.n, 1);
  EXPECT_EQ(cu.click.n + cp.click.n, 0) << "a slide never clicks";
  EXPECT_EQ(cr.click.n, 1) << "the finger went down on right and lifted there";

  // Two fingers: one slides away from an arrow the other still holds, which stays pressed.
  s.input().touchDown(1, {50, 50});
  s.input().touchDown(2, {60, 60});
  s.h.step();
  s.input().touchMove(1, {350, 50});
  s.h.step();
  EXPECT_TRUE(right.isPressed());
  EXPECT_TRUE(up.isPressed());
  s.input().touchUp(1);
  s.h.step();
  EXPECT_FALSE(up.isPressed());
  EXPECT_TRUE(right.isPressed()) << "lifting one finger releases only what it held";
  s.input().touchUp(2);
  s.h.step();
  EXPECT_FALSE(right.isPressed());

  // The mouse does not slide on: a held button moved off stays held, as for any button.
  s.input().mouseDown({50, 50});
  s.h.step();
  s.input().mouseMove({350, 50});
  s.h.step();
  EXPECT_TRUE(right.isPressed());
  EXPECT_FALSE(up.isPressed());
  s.input().mouseUp({350, 50});
  s.h.step();
  EXPECT_FALSE(right.isPressed());
}

TEST(PointerHover, EnterAndExitFollowThePointerAcrossNestedElements) {
  UiScreen s;
  Journal j;
  auto& panel = s.element("panel", {0, 0}, {1000, 500});
  panel.add<engine::UiImage>();
  listen(panel, j);
  auto& a = s.element("a", {0, 0}, {200, 100}, &panel);
  a.add<engine::UiImage>();
  listen(a, j);
  auto& b = s.element("b", {400, 0}, {200, 100}, &panel);
  b.add<engine::UiImage>();
  listen(b, j);

  const std::pair<Vec2, std::vector<std::string>> moves[] = {
      {{700, 300}, {"panel.enter"}},
      {{50, 50}, {"a.enter"}},
      {{60, 60}, {}},
      {{450, 50}, {"a.exit", "b.enter"}},
      {{1500, 800}, {"b.exit", "panel.exit"}},
      {{450, 50}, {"b.enter", "panel.enter"}},
  };
  for (const auto& [to, expected] : moves) {
    j.lines.clear();
    s.input().mouseMove(to);
    s.h.step();
    EXPECT_EQ(j.lines, expected) << "mouse to " << to.x << "," << to.y;
  }

  // A finger enters what it lands on and leaves it when lifted; the mouse stays.
  j.lines.clear();
  s.tap({50, 50}, 3);
  EXPECT_EQ(j.lines,
            (std::vector<std::string>{"a.enter", "panel.enter", "a.down", "a.up", "a.click", "a.exit", "panel.exit"}));
  j.lines.clear();
  s.input().touchDown(3, {50, 50});
  s.h.step();
  s.input().touchMove(3, {450, 50});  // a finger sliding onto another control enters it
  s.h.step();
  EXPECT_EQ(j.lines, (std::vector<std::string>{"a.enter", "panel.enter", "a.down", "a.exit", "b.enter"}));
  j.lines.clear();
  s.mouseClick({450, 50});
  EXPECT_EQ(j.lines, (std::vector<std::string>{"b.down", "b.up", "b.click"}));
}

TEST(PointerDrag, DraggingASliderMovesItsValueAndTellsTheListener) {
  UiScreen s;
  auto& slider = s.element("volume", {100, 100}, {550, 50}).add<engine::UiSlider>();
  std::vector<float> heard;
  slider.onValueChanged.emplace_back([&](float v) { heard.push_back(v); });
  // The knob is 50 wide; its centre runs from x 125 (value 0) to 625 (value 1).
  s.input().touchDown(0, {375, 125});  // on the track: jumps to the middle
  s.h.step();
  EXPECT_FLOAT_EQ(slider.value(), 0.5f);
  s.input().touchMove(0, {380, 125});  // below the drag threshold: a slider follows at once
  s.h.step();
  EXPECT_FLOAT_EQ(slider.value(), 0.51f);
  s.input().touchMove(0, {525, 130});
  s.h.step();
  EXPECT_FLOAT_EQ(slider.value(), 0.8f);
  s.input().touchMove(0, {900, 130});  // beyond the end
  s.h.step();
  EXPECT_FLOAT_EQ(slider.value(), 1);
  s.input().touchUp(0);
  s.h.step();
  EXPECT_EQ(heard, (std::vector<float>{0.5f, 0.51f, 0.8f, 1}));

  // Grabbing the knob off its centre moves it by the pointer's travel, without a jump.
  s.input().mouseDown({635, 125});  // 10 right of the knob's centre at value 1
  s.h.step();
  EXPECT_FLOAT_EQ(slider.value(), 1);
  s.input().mouseMove({385, 125});
  s.h.step();
  EXPECT_FLOAT_EQ(slider.value(), 0.5f);
  s.input().mouseUp({385, 125});
  s.h.step();

  // Whole numbers, and an unusable slider stays where it is.
  slider.minValue = 0;
  slider.maxValue = 10;
  slider.wholeNumbers = true;
  s.tap({125 + 500 * 0.33f, 125});
  EXPECT_FLOAT_EQ(slider.value(), 3);
  slider.interactable = false;
  s.tap({600, 125});
  EXPECT_FLOAT_EQ(slider.value(), 3);
}

namespace {

/// A draggable card that notes its drag events, and a tray that notes drops.
class Card : public engine::Component,
             public engine::BeginDragHandler,
             public engine::DragHandler,
             public engine::EndDragHandler {
 public:
  explicit Card(Journal& j) : j_(j) {}
  void onBeginDrag(PointerRecord&) override { j_.add("card.begin"); }
  void onDrag(PointerRecord& p) override { j_.add("card.drag " + std::to_string(int(p.position.x))); }
  void onEndDrag(PointerRecord&) override { j_.add("card.end"); }

 private:
  Journal& j_;
};

class Tray : public engine::Component, public engine::DropHandler {
 public:
  explicit Tray(Journal& j) : j_(j) {}
  void onDrop(PointerRecord& p) override { j_.add("tray.drop from " + std::to_string(int(p.pressPosition.x))); }

 private:
  Journal& j_;
};

}  // namespace

TEST(PointerDrag, ADragPastTheThresholdDropsOnWhatIsUnderThePointer) {
  UiScreen s;
  Journal j;
  auto& card = s.element("card", {0, 0}, {400, 100});
  card.add<engine::UiImage>();
  card.add<Card>(j);
  // A button on the card: a drag takes the press away from it, so it does not click.
  auto& button = s.button("onCard", {0, 0}, {100, 100}, &card);
  ButtonCalls c(button);
  auto& tray = s.element("tray", {1000, 0}, {300, 300});
  tray.add<engine::UiImage>();
  tray.add<Tray>(j);

  s.input().touchDown(0, {50, 50});
  s.h.step();
  s.input().touchMove(0, {55, 50});  // within 10 pixels: no drag yet
  s.h.step();
  EXPECT_TRUE(j.lines.empty());
  s.input().touchMove(0, {70, 50});
  s.h.step();
  s.input().touchMove(0, {1100, 50});
  s.h.step();
  s.input().touchUp(0);
  s.h.step();
  EXPECT_EQ(j.lines, (std::vector<std::string>{"card.begin", "card.drag 70", "card.drag 1100", "tray.drop from 50",
                                               "card.end"}));
  EXPECT_EQ(c.press.n, 1);
  EXPECT_EQ(c.release.n, 1) << "released when the drag began";
  EXPECT_EQ(c.click.n, 0);

  // A press that does not move is an ordinary click.
  j.lines.clear();
  s.tap({50, 50});
  EXPECT_EQ(c.click.n, 1);
  EXPECT_TRUE(j.lines.empty());
}

namespace {

/// Clicks at a fixed point whenever "space" goes down; ignores touches and the mouse.
class KeyClickModule : public engine::InputModule {
 public:
  explicit KeyClickModule(Vec2 at) : at_(at) {}
  int processed = 0;
  void process() override {
    ++processed;
    PointerRecord& p = pointerRecord(7);
    updatePointer(p, at_, true);
    if (input().pressed("space")) pressPointer(p);
    if (input().released("space")) releasePointer(p, true);
  }

 private:
  Vec2 at_;
};

}  // namespace

TEST(PointerModule, CanBeReplacedByTheScene) {
  UiScreen s;
  auto& b = s.button("b", {0, 0});
  ButtonCalls c(b);
  auto module = std::make_unique<KeyClickModule>(Vec2{50, 50});
  KeyClickModule* installed = module.get();
  s.events->setInputModule(std::move(module));
  EXPECT_EQ(&s.events->inputModule(), installed);

  s.tap({50, 50});
  EXPECT_EQ(c.press.n, 0) << "the standard module no longer runs";
  s.input().keyDown("space");
  s.h.step();
  EXPECT_TRUE(b.isPressed());
  s.input().keyUp("space");
  s.h.step();
  EXPECT_EQ(c.click.n, 1);
  EXPECT_EQ(installed->processed, 4) << "once a frame";
}

TEST(PointerModule, AReplacementDuringDispatchWaitsAndTheOldModuleLetsGo) {
  UiScreen s;
  auto& hold = s.button("hold", {0, 0});
  auto& swap = s.button("swap", {400, 0});
  ButtonCalls ch(hold);
  KeyClickModule* next = nullptr;
  swap.onClick.emplace_back([&] {
    auto module = std::make_unique<KeyClickModule>(Vec2{-1, -1});
    next = module.get();
    s.events->setInputModule(std::move(module));
  });
  s.input().touchDown(0, {50, 50});  // one finger holds a button
  s.h.step();
  s.tap({450, 50}, 1);  // another finger swaps the module from a click handler
  ASSERT_NE(next, nullptr);
  EXPECT_EQ(&s.events->inputModule(), next);
  EXPECT_EQ(ch.release.n, 1) << "the held button was let go";
  EXPECT_FALSE(hold.isPressed());
  EXPECT_EQ(ch.click.n, 0);
}

TEST(PointerModule, TheFirstActiveEventSystemRunsAndARemovedTargetIsForgotten) {
  UiScreen s;
  auto& b = s.button("b", {0, 0});
  ButtonCalls c(b);
  auto& spare = s.h.world().create("EventSystem2").add<engine::PointerEventSystem>();
  s.tap({50, 50});
  EXPECT_EQ(c.click.n, 1) << "one contact, one click: the second system waits";
  EXPECT_TRUE(spare.inputModule().pointerRecords().empty());

  s.input().touchDown(0, {50, 50});
  s.h.step();
  b.object().remove();
  s.h.step();
  s.input().touchUp(0);
  s.h.step();  // the pressed object is gone: nothing to release, nothing breaks
  EXPECT_EQ(c.release.n, 1) << "only the release of the first tap";
  EXPECT_TRUE(s.events->inputModule().pointerRecords().empty());
}

namespace {

/// Touches first: while any touch is down the mouse is not processed, and while the mouse
/// button is held new touches wait. Built only from the module's building blocks and the
/// delivery functions, as a game's own module would be.
class TouchFirstModule : public engine::InputModule {
 public:
  bool canUseTouch = true, canUseMouse = false;
  void process() override {
    const engine::Input& in = input();
    if (!in.touches().empty() && canUseTouch) {
      canUseMouse = false;
      for (const engine::Touch& t : in.touches()) {
        bool fresh = false;
        PointerRecord& p = pointerRecord(t.id, &fresh);
        updatePointer(p, t.position, fresh);
        if (t.phase == engine::TouchPhase::Began) pressPointer(p);
        if (t.phase == engine::TouchPhase::Ended) {
          releasePointer(p, true);
          removePointerRecord(t.id);
        } else {
          processMove(p);
          processDrag(p);
        }
      }
    } else {
      canUseMouse = true;
    }
    if ((in.mouseHeld() || in.mouseReleased()) && canUseMouse) {
      canUseTouch = false;
      PointerRecord& p = pointerRecord(engine::kMousePointerId);
      updatePointer(p, in.mousePosition(), false);
      if (in.mousePressed()) {
        // The mouse's own press: straight to the nearest handler, no enter.
        engine::Object* hit = p.hit.get();
        engine::Object* pressed = engine::sendPointerEventUpwards(hit, engine::PointerEvent::Down, p);
        p.pressed = pressed ? pressed : engine::findPointerHandler(hit, engine::PointerEvent::Click);
      }
      if (in.mouseReleased()) {
        engine::Object* pressed = p.pressed.get();
        if (pressed) engine::sendPointerEvent(pressed, engine::PointerEvent::Up, p);
        if (pressed && pressed == engine::findPointerHandler(p.hit.get(), engine::PointerEvent::Click))
          engine::sendPointerEvent(pressed, engine::PointerEvent::Click, p);
        p.pressed = {};
      }
    } else {
      canUseTouch = true;
    }
  }
};

}  // namespace

TEST(PointerModule, AGameModuleCanPutTouchesBeforeTheMouse) {
  UiScreen s;
  auto& up = s.button("up", {0, 0});
  auto& right = s.button("right", {400, 0});
  auto& menu = s.button("menu", {800, 0});
  ButtonCalls cu(up), cr(right), cm(menu);
  s.events->setInputModule(std::make_unique<TouchFirstModule>());

  s.input().touchDown(0, {50, 50});
  s.input().touchDown(1, {450, 50});
  s.input().mouseDown({850, 50});  // in a frame with touches: ignored
  s.h.step();
  EXPECT_EQ(cu.press.n, 1);
  EXPECT_EQ(cr.press.n, 1);
  EXPECT_EQ(cm.press.n, 0);
  s.input().touchUp(0);
  s.input().touchUp(1);
  s.input().mouseUp({850, 50});
  s.h.step();
  EXPECT_EQ(cu.click.n + cr.click.n, 2);
  EXPECT_EQ(cm.press.n + cm.click.n, 0);

  s.h.step();  // no touches now: the mouse is processed again
  s.mouseClick({850, 50});
  EXPECT_EQ(cm.click.n, 1);
}

TEST(PointerClick, FlipsAToggleAndTellsItsListeners) {
  UiScreen s;
  auto& toggle = s.element("pause", {0, 0}, {100, 100}).add<engine::UiToggle>();
  std::vector<bool> heard;
  toggle.onValueChanged.emplace_back([&](bool on) { heard.push_back(on); });
  s.tap({50, 50});
  EXPECT_TRUE(toggle.isOn());
  s.mouseClick({50, 50});
  EXPECT_FALSE(toggle.isOn());
  s.mouseClick({50, 50}, {500, 500});  // released elsewhere: no click
  toggle.interactable = false;
  s.tap({50, 50});
  EXPECT_FALSE(toggle.isOn());
  EXPECT_EQ(heard, (std::vector<bool>{true, false}));
}
