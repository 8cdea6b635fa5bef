// SDL's device events into the engine's input: key names, mouse and finger coordinates, the
// dropping of SDL's duplicate events, game controllers, and controller vibration.
#include <gtest/gtest.h>

#include <SDL.h>

#include "engine/platform/controller_vibration.h"
#include "engine/platform/input.h"
#include "engine/platform/sdl_input.h"
#include "ui_test_support.h"

using engine::Input;
using engine::SdlInput;
using engine::Vec2;

namespace {

// Feeds hand-made SDL events to SdlInput::handle, which translates them for an Input, and checks
// what the Input then reports. A typical test calls handle, then beginFrame, and only then looks:
// pressed and released hold for the one frame that beginFrame opens, held lasts until the release.
// The result of handle tells whether the event was used. The helpers zero the whole event and fill
// in the fields that belong to its type, so anything they leave out reads as 0.
SDL_Event key(Uint32 type, SDL_Keycode sym, bool repeat = false) {
  SDL_Event e{};
  e.type = type;
  e.key.keysym.sym = sym;
  e.key.repeat = repeat ? 1 : 0;
  return e;
}

// The which field is what tells a real mouse, here 0, from the copy SDL makes of a touch,
// SDL_TOUCH_MOUSEID.
SDL_Event mouseButton(Uint32 type, int x, int y, Uint32 which = 0) {
  SDL_Event e{};
  e.type = type;
  e.button.button = SDL_BUTTON_LEFT;
  e.button.x = x;
  e.button.y = y;
  e.button.which = which;
  return e;
}

SDL_Event mouseMotion(int x, int y, Uint32 which = 0) {
  SDL_Event e{};
  e.type = SDL_MOUSEMOTION;
  e.motion.x = x;
  e.motion.y = y;
  e.motion.which = which;
  return e;
}

// Here x and y are fractions of the window from 0 to 1, as SDL reports fingers, not pixels. The
// default device is an ordinary touch device; SDL_MOUSE_TOUCHID would mark a copy of the mouse.
SDL_Event finger(Uint32 type, SDL_FingerID id, float x, float y, SDL_TouchID device = 1) {
  SDL_Event e{};
  e.type = type;
  e.tfinger.touchId = device;
  e.tfinger.fingerId = id;
  e.tfinger.x = x;
  e.tfinger.y = y;
  return e;
}

// Buttons and axes share the default pad 3, so that they count as one controller; the removal
// event in a later test names the same id.
SDL_Event padButton(Uint32 type, Uint8 button, SDL_JoystickID pad = 3) {
  SDL_Event e{};
  e.type = type;
  e.cbutton.which = pad;
  e.cbutton.button = button;
  return e;
}

SDL_Event padAxis(Uint8 axis, Sint16 value, SDL_JoystickID pad = 3) {
  SDL_Event e{};
  e.type = SDL_CONTROLLERAXISMOTION;
  e.caxis.which = pad;
  e.caxis.axis = axis;
  e.caxis.value = value;
  return e;
}

}  // namespace

TEST(SdlInput, KeycodesGetTheEngineKeyNames) {
  // Several keys may share a name, such as Enter and keypad Enter, and a key the engine does not
  // use gives an empty name.
  const std::pair<SDL_Keycode, const char*> cases[] = {
      {SDLK_UP, "up"},
      {SDLK_DOWN, "down"},
      {SDLK_LEFT, "left"},
      {SDLK_RIGHT, "right"},
      {SDLK_SPACE, "space"},
      {SDLK_ESCAPE, "escape"},
      {SDLK_AC_BACK, "escape"},
      {SDLK_RETURN, "return"},
      {SDLK_KP_ENTER, "return"},
      {SDLK_BACKSPACE, "backspace"},
      {SDLK_TAB, "tab"},
      {SDLK_F11, "f11"},
      {SDLK_a, "a"},
      {SDLK_w, "w"},
      {SDLK_z, "z"},
      {SDLK_0, "0"},
      {SDLK_9, "9"},
      {SDLK_F1, ""},
      {SDLK_LSHIFT, "shift"},
      {SDLK_RSHIFT, "shift"},
      {SDLK_LCTRL, ""},
  };
  for (auto [sym, name] : cases) EXPECT_EQ(SdlInput::keyName(sym), name) << SDL_GetKeyName(sym);
}

TEST(SdlInput, KeysArriveHeldPressedAndReleasedAndRepeatsAreNoNewPress) {
  Input in;
  SdlInput sdl(in);
  EXPECT_TRUE(sdl.handle(key(SDL_KEYDOWN, SDLK_LEFT)));
  EXPECT_FALSE(sdl.handle(key(SDL_KEYDOWN, SDLK_F1))) << "keys the game has no name for are not used";
  in.beginFrame();
  EXPECT_TRUE(in.pressed("left"));
  EXPECT_FLOAT_EQ(in.axis("Horizontal"), -1);
  // A repeat leaves the key held, but the press belonged to the frame before and must not show
  // again.
  sdl.handle(key(SDL_KEYDOWN, SDLK_LEFT, true));
  in.beginFrame();
  EXPECT_TRUE(in.held("left"));
  EXPECT_FALSE(in.pressed("left"));
  sdl.handle(key(SDL_KEYUP, SDLK_LEFT));
  in.beginFrame();
  EXPECT_TRUE(in.released("left"));
  EXPECT_FALSE(in.held("left"));

  // Alt+Enter switches fullscreen: it must not also press the focused control.
  SDL_Event altEnter = key(SDL_KEYDOWN, SDLK_RETURN);
  altEnter.key.keysym.mod = KMOD_LALT;
  EXPECT_FALSE(sdl.handle(altEnter));
  // As the press was dropped, its release must not show up either, although this event carries no
  // Alt.
  sdl.handle(key(SDL_KEYUP, SDLK_RETURN));
  in.beginFrame();
  EXPECT_FALSE(in.pressed("return"));
  EXPECT_FALSE(in.released("return"));
  sdl.handle(key(SDL_KEYDOWN, SDLK_RETURN));
  in.beginFrame();
  EXPECT_TRUE(in.pressed("return")) << "a plain Enter still counts";
}

TEST(SdlInput, MouseAndFingersArriveInDrawingPixels) {
  Input in;
  SdlInput sdl(in);
  // The scale is 1920 / 960 = 2, so the mouse at (100, 50) is expected at (200, 100).
  sdl.setWindowSize({960, 540}, {1920, 1080});  // a high-density screen: 2 pixels per point
  sdl.handle(mouseMotion(100, 50));
  in.beginFrame();
  EXPECT_EQ(in.mousePosition(), (Vec2{200, 100}));
  sdl.handle(mouseButton(SDL_MOUSEBUTTONDOWN, 10, 20));
  in.beginFrame();
  EXPECT_TRUE(in.mousePressed());
  EXPECT_EQ(in.mousePosition(), (Vec2{20, 40}));

  // Fingers are scaled by the drawing size directly: 0.25 * 1920 = 480 and 0.5 * 1080 = 540.
  sdl.handle(finger(SDL_FINGERDOWN, 111, 0.25f, 0.5f));
  sdl.handle(finger(SDL_FINGERDOWN, 222, 1, 1));
  in.beginFrame();
  ASSERT_EQ(in.touches().size(), 2u);
  EXPECT_EQ(in.touches()[0].id, 0) << "fingers get small ids from 0";
  EXPECT_EQ(in.touches()[0].position, (Vec2{480, 540}));
  EXPECT_EQ(in.touches()[1].id, 1);
  EXPECT_EQ(in.touches()[1].position, (Vec2{1920, 1080}));

  sdl.handle(finger(SDL_FINGERMOTION, 222, 0.5f, 0.5f));
  // The lifted finger stays in the list for one more frame as Ended, placed at 0.3 * 1920 = 576
  // and not where it went down.
  sdl.handle(finger(SDL_FINGERUP, 111, 0.3f, 0.5f));
  in.beginFrame();
  EXPECT_EQ(in.touches()[0].phase, engine::TouchPhase::Ended);
  EXPECT_EQ(in.touches()[0].position, (Vec2{576, 540})) << "the lift's own position counts";
  EXPECT_EQ(in.touches()[1].phase, engine::TouchPhase::Moved);
  sdl.handle(finger(SDL_FINGERDOWN, 333, 0, 0));  // the freed id 0 is taken again
  in.beginFrame();
  ASSERT_EQ(in.touches().size(), 2u);
  // The list keeps the order of arrival and is not sorted by id: finger 222 still has id 1 and has
  // moved up to index 0, with the new finger after it.
  EXPECT_EQ(in.touches()[1].id, 0);
}

// SDL can report one contact both as a finger and as a mouse. Were the copies let through, a
// single tap would act twice.
TEST(SdlInput, DropsTheMouseCopiesOfTouchesAndTheTouchCopiesOfTheMouse) {
  Input in;
  SdlInput sdl(in);
  EXPECT_FALSE(sdl.handle(mouseMotion(5, 5, SDL_TOUCH_MOUSEID)));
  EXPECT_FALSE(sdl.handle(mouseButton(SDL_MOUSEBUTTONDOWN, 5, 5, SDL_TOUCH_MOUSEID)));
  EXPECT_FALSE(sdl.handle(finger(SDL_FINGERDOWN, 1, 0.5f, 0.5f, SDL_MOUSE_TOUCHID)));
  in.beginFrame();
  // The dropped motion must not even make the engine believe that there is a mouse.
  EXPECT_FALSE(in.mousePresent());
  EXPECT_FALSE(in.mouseHeld());
  EXPECT_TRUE(in.touches().empty());
}

TEST(SdlInput, OneContactGivesOneClick) {
  // A finger on a button, with the mouse copy SDL makes of it, through the event queue.
  UiScreen s;
  Calls clicks;
  s.button("b", {0, 0}).onClick.push_back(clicks.listener());
  // The event queue works only while this subsystem runs, so it is started before the first push
  // and shut down after the last poll.
  ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_EVENTS), 0) << SDL_GetError();
  SdlInput sdl(s.input());
  // Pushes the events, drains the queue into sdl, then runs one frame, so everything passed in one
  // call lands in the same frame.
  auto deliver = [&](std::initializer_list<SDL_Event> events) {
    // The loop copies each event because the list's elements are const, while SDL_PushEvent takes
    // a pointer to a non-const event.
    for (SDL_Event e : events) SDL_PushEvent(&e);
    SDL_Event e;
    while (SDL_PollEvent(&e)) sdl.handle(e);
    s.h.step();
  };
  // The fractions 50 / 1920 and 50 / 1080 put the finger on pixel (50, 50), the same spot as its
  // mouse copy, so both would hit the button.
  deliver({finger(SDL_FINGERDOWN, 9, 50 / 1920.0f, 50 / 1080.0f),
           mouseButton(SDL_MOUSEBUTTONDOWN, 50, 50, SDL_TOUCH_MOUSEID)});
  deliver(
      {finger(SDL_FINGERUP, 9, 50 / 1920.0f, 50 / 1080.0f), mouseButton(SDL_MOUSEBUTTONUP, 50, 50, SDL_TOUCH_MOUSEID)});
  // One more frame without events, so that a second click arriving late would be counted too.
  deliver({});
  SDL_QuitSubSystem(SDL_INIT_EVENTS);
  EXPECT_EQ(clicks.n, 1);
}

TEST(SdlInput, ControllerButtonsBecomeKeysAndTheStickAnAxis) {
  const std::pair<Uint8, const char*> buttons[] = {
      {SDL_CONTROLLER_BUTTON_DPAD_UP, "up"},       {SDL_CONTROLLER_BUTTON_DPAD_DOWN, "down"},
      {SDL_CONTROLLER_BUTTON_DPAD_LEFT, "left"},   {SDL_CONTROLLER_BUTTON_DPAD_RIGHT, "right"},
      {SDL_CONTROLLER_BUTTON_A, "space"},          {SDL_CONTROLLER_BUTTON_START, "escape"},
      {SDL_CONTROLLER_BUTTON_BACK, "escape"},      {SDL_CONTROLLER_BUTTON_B, "escape"},
      {SDL_CONTROLLER_BUTTON_X, "return"},         {SDL_CONTROLLER_BUTTON_LEFTSHOULDER, "lb"},
      {SDL_CONTROLLER_BUTTON_RIGHTSHOULDER, "rb"}, {SDL_CONTROLLER_BUTTON_Y, "1"},
      {SDL_CONTROLLER_BUTTON_LEFTSTICK, "3"},      {SDL_CONTROLLER_BUTTON_RIGHTSTICK, "5"},
  };
  for (auto [button, name] : buttons) {
    // A fresh Input for each row keeps the buttons apart, since several share a name: Start, Back
    // and B are all escape.
    Input in;
    SdlInput sdl(in);
    sdl.handle(padButton(SDL_CONTROLLERBUTTONDOWN, button));
    in.beginFrame();
    EXPECT_TRUE(in.pressed(name)) << name;
    sdl.handle(padButton(SDL_CONTROLLERBUTTONUP, button));
    in.beginFrame();
    EXPECT_TRUE(in.released(name)) << name;
  }

  Input in;
  SdlInput sdl(in);
  sdl.handle(padAxis(SDL_CONTROLLER_AXIS_LEFTX, 32767));
  sdl.handle(padAxis(SDL_CONTROLLER_AXIS_LEFTY, 0));
  in.beginFrame();
  EXPECT_FLOAT_EQ(in.axis("Horizontal"), 1);
  sdl.handle(padAxis(SDL_CONTROLLER_AXIS_LEFTX, 4000));  // inside the dead zone
  in.beginFrame();
  EXPECT_FLOAT_EQ(in.axis("Horizontal"), 0);
  sdl.handle(padAxis(SDL_CONTROLLER_AXIS_LEFTX, 0));
  // The sign is turned round on the way: full negative travel in SDL becomes +1 on the Vertical
  // axis.
  sdl.handle(padAxis(SDL_CONTROLLER_AXIS_LEFTY, -32768));  // SDL's up is negative
  in.beginFrame();
  EXPECT_FLOAT_EQ(in.axis("Vertical"), 1);
}

// The triggers are the stock keys 2 and 4: held past half their travel, let go below a quarter,
// so a trigger that wavers around the half does not press twice.
TEST(SdlInput, TriggersAreKeysWithAGapBetweenDownAndUp) {
  for (auto [axis, name] :
       {std::pair{SDL_CONTROLLER_AXIS_TRIGGERLEFT, "2"}, std::pair{SDL_CONTROLLER_AXIS_TRIGGERRIGHT, "4"}}) {
    Input in;
    SdlInput sdl(in);
    // Full travel is 32767, so half is about 16384 and a quarter about 8192: 20000 is past the
    // half, 12000 lies in the gap and 3000 is under the quarter.
    sdl.handle(padAxis(axis, 12000));  // a light touch
    in.beginFrame();
    EXPECT_FALSE(in.held(name)) << name;
    sdl.handle(padAxis(axis, 20000));
    in.beginFrame();
    EXPECT_TRUE(in.pressed(name)) << name;
    // In the gap the trigger keeps its state. With a single threshold these two events would let
    // the key go and press it again.
    sdl.handle(padAxis(axis, 12000));  // back under the half, not under the quarter
    sdl.handle(padAxis(axis, 20000));
    in.beginFrame();
    EXPECT_TRUE(in.held(name)) << name;
    EXPECT_FALSE(in.pressed(name)) << "no second press: " << name;
    sdl.handle(padAxis(axis, 3000));
    in.beginFrame();
    EXPECT_TRUE(in.released(name)) << name;
  }
}

TEST(SdlInput, StickDeadZoneRescalesTheRestOfTheTravel) {
  struct Case {
    Sint16 x, y;
    Vec2 expected;
  };
  const Case cases[] = {
      {0, 0, {0, 0}},     {8000, 0, {0, 0}},    {-8000, 0, {0, 0}},  {16384, 0, {1 / 3.0f, 0}},
      {32767, 0, {1, 0}}, {-32768, 0, {-1, 0}}, {0, 32767, {0, -1}}, {0, -16384, {0, 1 / 3.0f}},
  };
  for (const Case& c : cases) {
    // With a dead zone of 0.25 the rest of the travel is stretched over 0 to 1: 16384 is about 0.5
    // of the way, and (0.5 - 0.25) / 0.75 = 1/3. 8000 is about 0.244 and gives 0. The y axis
    // changes sign, so that up is positive.
    Vec2 v = SdlInput::stickValue(c.x, c.y, 0.25f);
    EXPECT_NEAR(v.x, c.expected.x, 1e-3) << c.x << "," << c.y;
    EXPECT_NEAR(v.y, c.expected.y, 1e-3) << c.x << "," << c.y;
  }
}

TEST(SdlInput, AKeyHeldFromTwoPlacesIsReleasedByTheLast) {
  Input in;
  SdlInput sdl(in);
  // Two names with two holders each: up by the keyboard and the d-pad, escape by Start and Back.
  // Below, one holder of each lets go first.
  sdl.handle(key(SDL_KEYDOWN, SDLK_UP));
  sdl.handle(padButton(SDL_CONTROLLERBUTTONDOWN, SDL_CONTROLLER_BUTTON_DPAD_UP));
  sdl.handle(padButton(SDL_CONTROLLERBUTTONDOWN, SDL_CONTROLLER_BUTTON_START));
  sdl.handle(padButton(SDL_CONTROLLERBUTTONDOWN, SDL_CONTROLLER_BUTTON_BACK));
  in.beginFrame();
  sdl.handle(key(SDL_KEYUP, SDLK_UP));
  sdl.handle(padButton(SDL_CONTROLLERBUTTONUP, SDL_CONTROLLER_BUTTON_START));
  in.beginFrame();
  EXPECT_TRUE(in.held("up")) << "the d-pad still holds it";
  EXPECT_TRUE(in.held("escape")) << "Back still holds it";

  // The controller goes away: what it held is let go, its stick is at rest.
  sdl.handle(padAxis(SDL_CONTROLLER_AXIS_LEFTX, -32768));
  // The event carries only the pad's id, 3, so SdlInput has to remember what that pad was holding.
  SDL_Event removed{};
  removed.type = SDL_CONTROLLERDEVICEREMOVED;
  removed.cdevice.which = 3;
  sdl.handle(removed);
  in.beginFrame();
  EXPECT_TRUE(in.released("up"));
  EXPECT_TRUE(in.released("escape"));
  EXPECT_FLOAT_EQ(in.axis("Horizontal"), 0);
}

TEST(SdlInput, LosingFocusLetsGoOfEverything) {
  Input in;
  SdlInput sdl(in);
  // One thing held from each kind of device, so that the loss of focus has to reach them all.
  sdl.handle(key(SDL_KEYDOWN, SDLK_SPACE));
  sdl.handle(mouseButton(SDL_MOUSEBUTTONDOWN, 1, 1));
  sdl.handle(finger(SDL_FINGERDOWN, 5, 0.1f, 0.1f));
  sdl.handle(padAxis(SDL_CONTROLLER_AXIS_LEFTX, 32767));
  in.beginFrame();
  SDL_Event focus{};
  focus.type = SDL_WINDOWEVENT;
  focus.window.event = SDL_WINDOWEVENT_FOCUS_LOST;
  EXPECT_TRUE(sdl.handle(focus));
  in.beginFrame();
  EXPECT_TRUE(in.released("space"));
  EXPECT_TRUE(in.mouseReleased());
  // The touch does not just vanish: it is reported as Ended for a frame, so that whatever follows
  // the finger sees its end.
  ASSERT_EQ(in.touches().size(), 1u);
  EXPECT_EQ(in.touches()[0].phase, engine::TouchPhase::Ended);
  EXPECT_FLOAT_EQ(in.axis("Horizontal"), 0);
}

// The count follows the calls, not the hardware, so rumble can be checked on a machine that has no
// controller.
TEST(ControllerVibration, CountsEveryCallWithoutAController) {
  engine::ControllerVibration v;
  v.vibrate();
  v.vibrate();
  EXPECT_EQ(v.count(), 2);
}
