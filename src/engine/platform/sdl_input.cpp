/*
 * Translates SDL events into calls on Input, keeping just enough state to pair every press with
 * one release. handle() sorts the events and passes controller ones to handleController(); keys
 * from both the keyboard and the pads go through hold() and letGo(), which share holders_.
 * Fingers, the mouse button and the sticks have their own records, and releaseAll() empties all of
 * these when focus goes. setWindowSize() has to be kept current, since mouse and touch positions
 * are scaled by it.
 */
#include "engine/platform/sdl_input.h"

#include <unordered_set>

#include <cmath>
#include <vector>

#include "engine/log.h"
#include "engine/platform/input.h"

namespace engine {

SdlInput::SdlInput(Input& input) : input_(input) {}

SdlInput::~SdlInput() {
  // The open handles belong to this object, so it should go before SDL's controller subsystem is
  // shut down, which frees them itself.
  for (auto& [id, controller] : controllers_) SDL_GameControllerClose(controller);
}

void SdlInput::setWindowSize(Vec2 windowSize, Vec2 pixelSize) {
  windowSize_ = windowSize;
  pixelSize_ = pixelSize;
}

std::string SdlInput::keyName(SDL_Keycode key) {
  if (key >= SDLK_a && key <= SDLK_z) return std::string(1, static_cast<char>('a' + (key - SDLK_a)));
  if (key >= SDLK_0 && key <= SDLK_9) return std::string(1, static_cast<char>('0' + (key - SDLK_0)));
  switch (key) {
    case SDLK_UP: return "up";
    case SDLK_DOWN: return "down";
    case SDLK_LEFT: return "left";
    case SDLK_RIGHT: return "right";
    case SDLK_SPACE: return "space";
    case SDLK_ESCAPE:
    case SDLK_AC_BACK: return "escape";  // a phone's back key
    case SDLK_RETURN:
    case SDLK_KP_ENTER: return "return";
    case SDLK_BACKSPACE: return "backspace";
    case SDLK_TAB: return "tab";
    case SDLK_F11: return "f11";
    case SDLK_LSHIFT:
    case SDLK_RSHIFT: return "shift";
    default: return "";
  }
}

bool SdlInput::isKeyName(const std::string& name) {
  // Every keycode is a character below SDLK_SCANCODE_MASK or a scancode with the mask set.
  static const std::unordered_set<std::string> names = [] {
    std::unordered_set<std::string> all;
    for (SDL_Keycode key = 0; key < 0x80; ++key) all.insert(keyName(key));
    for (int scancode = 0; scancode < SDL_NUM_SCANCODES; ++scancode) {
      all.insert(keyName(SDL_SCANCODE_TO_KEYCODE(static_cast<SDL_Scancode>(scancode))));
    }
    // Unused keys gave "", which would otherwise pass as a valid name.
    all.erase("");
    return all;
  }();
  return names.count(name) != 0;
}

Vec2 SdlInput::stickValue(Sint16 x, Sint16 y, float deadZone) {
  // The Sint16 range is lopsided, so each side has its own divisor: -32768 gives exactly -1 and
  // 32767 exactly 1.
  auto unit = [](Sint16 v) { return v < 0 ? v / 32768.0f : v / 32767.0f; };
  Vec2 v{unit(x), -unit(y)};
  float length = v.length();
  if (length <= deadZone || length == 0) return {};
  // Rescaling from the dead zone's edge avoids a jump when the stick leaves it. With a dead zone
  // of 0.25, a length of 0.625 becomes 0.375 / 0.75 = 0.5. The cap matters on diagonals: both axes
  // at full give a length of about 1.41, which is brought back to 1 with the direction kept.
  float scaled = std::fmin((length - deadZone) / (1 - deadZone), 1.0f);
  return v * (scaled / length);
}

Vec2 SdlInput::toPixels(int x, int y) const {
  // An empty window size falls back to a scale of 1 instead of dividing by zero. A 1280 wide
  // window with 2560 pixels gives 2, so x = 100 becomes 200.
  float sx = windowSize_.x > 0 ? pixelSize_.x / windowSize_.x : 1;
  float sy = windowSize_.y > 0 ? pixelSize_.y / windowSize_.y : 1;
  return {static_cast<float>(x) * sx, static_cast<float>(y) * sy};
}

// Only the first source sends keyDown. Holding again from the same source changes nothing, which
// lets the trigger code call this on every axis event past the threshold.
void SdlInput::hold(const std::string& key, const Source& source) {
  auto& set = holders_[key];
  bool first = set.empty();
  set.insert(source);
  if (first) input_.keyDown(key);
}

void SdlInput::letGo(const std::string& key, const Source& source) {
  auto it = holders_.find(key);
  // A release with no matching hold is dropped. This happens when releaseAll() has already sent
  // the keyUp and the real key comes up later, or after an Alt+Enter whose press was not taken.
  if (it == holders_.end() || !it->second.erase(source)) return;
  if (it->second.empty()) {
    holders_.erase(it);
    input_.keyUp(key);
  }
}

void SdlInput::releaseAll() {
  // One keyUp per key, however many sources hold it, to match the single keyDown that hold() sent.
  for (auto& [key, sources] : holders_) input_.keyUp(key);
  holders_.clear();
  for (auto& [finger, id] : fingers_) input_.touchUp(id);
  fingers_.clear();
  if (mouseDown_) input_.mouseUp(mouse_);
  mouseDown_ = false;
  sticks_.clear();
  // With sticks_ cleared the stick rests at zero until a controller sends its next axis event.
  input_.setStick({});
}

bool SdlInput::handle(const SDL_Event& e) {
  switch (e.type) {
    case SDL_KEYDOWN:
    case SDL_KEYUP: {
      // Repeats are reported as used but not passed on; going through hold() again would be
      // harmless, yet after releaseAll() a repeat would press the key anew.
      if (e.key.repeat) return true;
      std::string name = keyName(e.key.keysym.sym);
      if (name.empty()) return false;
      // Alt+Enter is the window's fullscreen switch, not an Enter that presses or places.
      if (name == "return" && e.type == SDL_KEYDOWN && (e.key.keysym.mod & KMOD_ALT)) return false;
      if (e.type == SDL_KEYDOWN)
        hold(name, "key");
      else
        letGo(name, "key");
      return true;
    }
    case SDL_MOUSEMOTION:
      if (e.motion.which == SDL_TOUCH_MOUSEID) return false;
      mouse_ = toPixels(e.motion.x, e.motion.y);
      input_.mouseMove(mouse_);
      return true;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
      if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT) return false;
      mouse_ = toPixels(e.button.x, e.button.y);
      if (e.type == SDL_MOUSEBUTTONDOWN) {
        mouseDown_ = true;
        input_.mouseDown(mouse_);
      } else if (mouseDown_) {
        mouseDown_ = false;
        input_.mouseUp(mouse_);
      }
      return true;
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP: {
      if (e.tfinger.touchId == SDL_MOUSE_TOUCHID) return false;
      // Finger positions are already fractions of the window, so they are multiplied by the pixel
      // size directly and not passed through toPixels().
      Vec2 p{e.tfinger.x * pixelSize_.x, e.tfinger.y * pixelSize_.y};
      auto key = std::make_pair(e.tfinger.touchId, e.tfinger.fingerId);
      auto it = fingers_.find(key);
      if (e.type == SDL_FINGERDOWN) {
        // A second press of a finger already down is treated as a move, so it keeps its id and
        // Input gets no second touchDown.
        if (it != fingers_.end()) {
          input_.touchMove(it->second, p);
          return true;
        }
        // Ids are reused: with 0, 1 and 2 down, lifting the finger that has 1 makes the next new
        // finger 1, while the others keep theirs. The search ends because fingers_ is finite.
        auto taken = [&](int candidate) {
          for (auto& [finger, used] : fingers_)
            if (used == candidate) return true;
          return false;
        };
        int id = 0;  // the lowest id no finger holds
        while (taken(id)) ++id;
        fingers_[key] = id;
        input_.touchDown(id, p);
      } else if (it != fingers_.end()) {
        if (e.type == SDL_FINGERMOTION) {
          input_.touchMove(it->second, p);
        } else {
          // The lift carries a position of its own and touchUp() takes only the id, so the last
          // move is sent first.
          input_.touchMove(it->second, p);
          input_.touchUp(it->second);
          fingers_.erase(it);
        }
      }
      return true;
    }
    case SDL_CONTROLLERDEVICEADDED:
    case SDL_CONTROLLERDEVICEREMOVED:
    case SDL_CONTROLLERBUTTONDOWN:
    case SDL_CONTROLLERBUTTONUP:
    case SDL_CONTROLLERAXISMOTION: handleController(e); return true;
    case SDL_TEXTINPUT:
      // Typed text counts only while a text field asked for it (see syncTextInput).
      if (!input_.textInputWanted()) return false;
      input_.textInput(e.text.text);
      return true;
    case SDL_WINDOWEVENT:
      if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST) {
        // Releases go out before loseFocus(), while the records of what is held are still there to
        // be sent.
        releaseAll();
        input_.loseFocus();
        return true;
      }
      return false;
    case SDL_APP_WILLENTERBACKGROUND:
      releaseAll();
      input_.loseFocus();
      return true;
    default: return false;
  }
}

void SdlInput::syncTextInput() {
  const bool wanted = input_.textInputWanted();
  // Compares with SDL's own state instead of a remembered flag, so calls in frames where nothing
  // changed do nothing, and a change made elsewhere is corrected.
  if (wanted == (SDL_IsTextInputActive() == SDL_TRUE)) return;
  if (wanted)
    SDL_StartTextInput();
  else
    SDL_StopTextInput();
}

void SdlInput::handleController(const SDL_Event& e) {
  switch (e.type) {
    case SDL_CONTROLLERDEVICEADDED: {  // `which` is a device index here
      SDL_GameController* controller = SDL_GameControllerOpen(e.cdevice.which);
      if (!controller) {
        log::warning(std::string("a game controller could not be opened: ") + SDL_GetError());
        return;
      }
      // Later events name a controller by this instance id, not by the device index used to open
      // it, so the maps are keyed by it.
      SDL_JoystickID id = SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(controller));
      if (controllers_.count(id)) {
        SDL_GameControllerClose(controller);  // already open: SDL counts the extra open
        return;
      }
      controllers_[id] = controller;
      const char* name = SDL_GameControllerName(controller);
      log::info(std::string("game controller connected: ") + (name ? name : "unnamed"));
      return;
    }
    case SDL_CONTROLLERDEVICEREMOVED: {  // `which` is an instance id here
      SDL_JoystickID id = e.cdevice.which;
      // Let go of whatever this controller held.
      std::string prefix = "pad" + std::to_string(id) + ":";
      // Collected first and released afterwards, because letGo() may erase from holders_ and would
      // upset the loop over it.
      std::vector<std::pair<std::string, Source>> held;
      for (auto& [key, sources] : holders_)
        for (const Source& s : sources)
          if (s.rfind(prefix, 0) == 0) held.emplace_back(key, s);
      for (auto& [key, s] : held) letGo(key, s);
      sticks_.erase(id);
      // Called after the erase, so a stick still pushed when its controller was unplugged stops
      // driving.
      updateStick();
      if (auto it = controllers_.find(id); it != controllers_.end()) {
        SDL_GameControllerClose(it->second);
        controllers_.erase(it);
      }
      return;
    }
    case SDL_CONTROLLERBUTTONDOWN:
    case SDL_CONTROLLERBUTTONUP: {
      const char* key = nullptr;
      switch (e.cbutton.button) {
        case SDL_CONTROLLER_BUTTON_DPAD_UP: key = "up"; break;
        case SDL_CONTROLLER_BUTTON_DPAD_DOWN: key = "down"; break;
        case SDL_CONTROLLER_BUTTON_DPAD_LEFT: key = "left"; break;
        case SDL_CONTROLLER_BUTTON_DPAD_RIGHT: key = "right"; break;
        case SDL_CONTROLLER_BUTTON_A: key = "space"; break;
        case SDL_CONTROLLER_BUTTON_X: key = "return"; break;
        case SDL_CONTROLLER_BUTTON_B:
        case SDL_CONTROLLER_BUTTON_START:
        case SDL_CONTROLLER_BUTTON_BACK: key = "escape"; break;
        case SDL_CONTROLLER_BUTTON_LEFTSHOULDER: key = "lb"; break;
        case SDL_CONTROLLER_BUTTON_RIGHTSHOULDER: key = "rb"; break;
        // The buttons a battle has free: the stock power-ups' keys 1 to 5 (the triggers below).
        case SDL_CONTROLLER_BUTTON_Y: key = "1"; break;
        case SDL_CONTROLLER_BUTTON_LEFTSTICK: key = "3"; break;
        case SDL_CONTROLLER_BUTTON_RIGHTSTICK: key = "5"; break;
        default: return;
      }
      // The button number is part of the source, so B and Start held together count as two holders
      // of "escape", and it is released when both are up.
      Source source = "pad" + std::to_string(e.cbutton.which) + ":" + std::to_string(e.cbutton.button);
      if (e.type == SDL_CONTROLLERBUTTONDOWN)
        hold(key, source);
      else
        letGo(key, source);
      return;
    }
    case SDL_CONTROLLERAXISMOTION: {
      if (e.caxis.axis == SDL_CONTROLLER_AXIS_TRIGGERLEFT || e.caxis.axis == SDL_CONTROLLER_AXIS_TRIGGERRIGHT) {
        // A trigger is a key: down past the half of its travel, up again below a quarter.
        const bool leftTrigger = e.caxis.axis == SDL_CONTROLLER_AXIS_TRIGGERLEFT;
        const char* key = leftTrigger ? "2" : "4";
        const Source source = "pad" + std::to_string(e.caxis.which) + (leftTrigger ? ":lt" : ":rt");
        // Between the two thresholds nothing changes, so a trigger resting near one of them does
        // not flicker. A value of 20000 is about 0.61 and holds; falling to 12000, about 0.37,
        // still holds; 8000, about 0.24, lets go.
        const float travel = static_cast<float>(e.caxis.value) / 32767.0f;
        if (travel > kTriggerDown)
          hold(key, source);
        else if (travel < kTriggerUp)
          letGo(key, source);
        return;
      }
      // Each event brings one axis only, so the other axis's last value is kept here for
      // updateStick() to combine.
      auto& stick = sticks_[e.caxis.which];
      if (e.caxis.axis == SDL_CONTROLLER_AXIS_LEFTX)
        stick.first = e.caxis.value;
      else if (e.caxis.axis == SDL_CONTROLLER_AXIS_LEFTY)
        stick.second = e.caxis.value;
      else
        return;
      updateStick();
      return;
    }
    default: return;
  }
}

void SdlInput::updateStick() {
  // With several controllers the stick pushed furthest drives.
  Vec2 best;
  for (auto& [id, axes] : sticks_) {
    Vec2 v = stickValue(axes.first, axes.second, deadZone);
    // The comparison is strict, so on a tie the controller with the lower instance id wins.
    // Lengths are compared after the dead zone, so a resting stick cannot outdo a pushed one.
    if (v.length() > best.length()) best = v;
  }
  input_.setStick(best);
}

}  // namespace engine
