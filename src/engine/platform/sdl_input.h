#pragma once
// SDL's device events into the engine's Input, for the window loop.
//
//   keyboard     SDL keycodes to the key names of input.h; key repeats are not new presses;
//                Alt+Enter (the window's fullscreen switch) is no "return"
//   mouse        left button and motion, in drawing pixels
//   touch        SDL fingers (0 to 1 of the window) in drawing pixels, each finger a small touch
//                id (the lowest free one from 0) for as long as it is down
//   duplicates   SDL's mouse events made from touches (SDL_TOUCH_MOUSEID) and touches made from
//                the mouse (SDL_MOUSE_TOUCHID) are dropped, so one contact counts once
//   controllers  opened when connected and closed when removed; left stick to Input::setStick
//                with a radial dead zone, d-pad to "up" "down" "left" "right", A to "space",
//                X to "return", B, Start and Back to "escape", the shoulder buttons to "lb" and
//                "rb" (the focus's previous and next control); Y, the left trigger, the left
//                stick's click, the right trigger and the right stick's click to "1" to "5"
//                (a battle's stock power-ups), a trigger held past half its travel
//   text         SDL_TEXTINPUT to Input::textInput, only while Input::textInputWanted (a focused
//                text field); syncTextInput switches SDL's text input (a phone's on-screen
//                keyboard, an input method) on and off to match
//   focus lost   every held key, button and finger is let go, so nothing stays stuck
//
// A key held from two places (the keyboard's up arrow and a d-pad) is released when the last
// of them lets go.
//
//   engine::SdlInput sdlInput(engine.input());
//   while (SDL_PollEvent(&event)) sdlInput.handle(event);

#include <SDL.h>

#include <map>
#include <set>
#include <string>
#include <utility>

#include "engine/math.h"

namespace engine {

class Input;

class SdlInput {
 public:
  explicit SdlInput(Input& input);
  ~SdlInput();
  SdlInput(const SdlInput&) = delete;
  SdlInput& operator=(const SdlInput&) = delete;

  /// Trigger travel (0 to 1) past which a trigger is held, and below which it is let go again.
  static constexpr float kTriggerDown = 0.5f, kTriggerUp = 0.25f;
  /// Stick travel, 0 to 1 of full, read as rest. Beyond it the stick's range is rescaled to 0..1.
  float deadZone = 0.25f;

  /// The window's size in SDL window coordinates (mouse events) and in drawing pixels (the
  /// engine's screen size); they differ on high-density screens. Both 1920 × 1080 at start.
  void setWindowSize(Vec2 windowSize, Vec2 pixelSize);
  /// Feeds one SDL event into the input. Returns whether it was a device event it used.
  bool handle(const SDL_Event& event);
  /// Starts or stops SDL's text input to match Input::textInputWanted; call once a frame with a
  /// window (SDL starts text input by default on desktops: the first call stops it).
  void syncTextInput();
  /// Lets go of every held key, mouse button and finger.
  void releaseAll();

  int openControllerCount() const { return static_cast<int>(controllers_.size()); }

  /// The engine's name for an SDL keycode, or "" for keys the game does not use.
  static std::string keyName(SDL_Keycode key);
  /// Whether `name` is one that `keyName` gives for some key (input scripts accept these alone).
  static bool isKeyName(const std::string& name);
  /// A stick's two axes (SDL's -32768 to 32767, y down) as -1 to 1 with y up, dead zone applied.
  static Vec2 stickValue(Sint16 x, Sint16 y, float deadZone);

 private:
  using Source = std::string;  // who holds a key: "key" or "pad<instance>:<button>"
  void hold(const std::string& key, const Source& source);
  void letGo(const std::string& key, const Source& source);
  void handleController(const SDL_Event& event);
  void updateStick();
  Vec2 toPixels(int x, int y) const;

  Input& input_;
  Vec2 windowSize_{1920, 1080};
  Vec2 pixelSize_{1920, 1080};
  std::map<std::string, std::set<Source>> holders_;
  std::map<std::pair<SDL_TouchID, SDL_FingerID>, int> fingers_;
  bool mouseDown_ = false;
  Vec2 mouse_;
  std::map<SDL_JoystickID, SDL_GameController*> controllers_;
  std::map<SDL_JoystickID, std::pair<Sint16, Sint16>> sticks_;
};

}  // namespace engine
