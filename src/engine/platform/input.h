#pragma once
// The input state of a frame: keys held, pressed this frame and released this frame, by name;
// the axes "Horizontal" and "Vertical"; touches with ids and phases; the mouse.
//
// Events arrive between frames (from SDL, a replay or a test) and are applied at the start of
// the next frame by beginFrame(), so every component of one frame sees the same state.
//
// Key names are lower case: "up", "down", "left", "right", "space", "escape", "return",
// "backspace", "tab", "shift" (either shift key), "f11", letters "a" to "z", digits "0" to "9". A
// controller's buttons come in as keys too: its A button is "space" (fire), X is "return", B,
// Start and Back are "escape", its d-pad the arrows, its shoulder buttons "lb" and "rb".
//
// Typed text (SDL's text input: what the keyboard layout and input method make of the keys) comes
// apart from the keys, as UTF-8, and is read by text fields. A focused field asks for it in every
// frame with requestTextInput, so the platform layer can keep the system's text input (an
// on-screen keyboard on a phone) on exactly while some field is focused: a field that is removed
// or hidden simply stops asking.

#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "engine/math.h"

namespace engine {

class InputRecorder;

enum class TouchPhase { Began, Moved, Stationary, Ended };

/// Who fed an event: a player (a device, or a script or test standing in for one), or a program
/// that plays by itself (a demo's bot). A program's events act the same but are not recorded
/// (the program makes them again on a replay) and do not count as the player's activity.
enum class InputSource { Player, Program };

struct Touch {
  int id = 0;
  Vec2 position;  // window pixels, top-left origin
  TouchPhase phase = TouchPhase::Began;
  friend bool operator==(const Touch&, const Touch&) = default;
};

/// One event as it is fed between frames. `key` is the key name, or the text of a Text event.
struct InputEvent {
  enum Kind {
    KeyDown,
    KeyUp,
    TouchDown,
    TouchMove,
    TouchUp,
    MouseMove,
    MouseDown,
    MouseUp,
    MouseClick,
    Text,
    FocusLost
  } kind;
  std::string key;
  int id = 0;
  Vec2 position;
  InputSource source = InputSource::Player;
  friend bool operator==(const InputEvent&, const InputEvent&) = default;
};

/// Sees every event the moment it is fed, whatever its source (a battle recorder).
class InputObserver {
 public:
  virtual ~InputObserver() = default;
  virtual void fed(const InputEvent& event) = 0;
};

/// What an Input carries from one frame into the next: what is held, where the pointers are,
/// and the events fed but not yet applied (a quick tap's second half among them). Restoring it
/// into a fresh Input makes that Input read the next frame exactly as the first one would.
struct InputCarry {
  std::vector<std::string> held;  // sorted
  std::vector<Touch> touches;
  Vec2 stick;
  Vec2 mouse;
  bool mouseHeld = false;
  bool mousePresent = false;
  std::vector<InputEvent> pending;
  friend bool operator==(const InputCarry&, const InputCarry&) = default;
};

class Input {
 public:
  // --- reading, during a frame ---
  // While blocked (a service such as an advertisement owns the keyboard) keys read as up and
  // the axes as 0; touches and the mouse still arrive, for the layer on top to take.
  bool held(const std::string& key) const { return !blocked_ && held_.count(key) != 0; }
  bool pressed(const std::string& key) const { return !blocked_ && pressed_.count(key) != 0; }
  bool released(const std::string& key) const { return !blocked_ && released_.count(key) != 0; }
  /// "Horizontal" (left -1, right +1) or "Vertical" (down -1, up +1): arrow keys, W A S D and a
  /// controller's stick, whichever is furthest from 0. Unknown names read 0.
  float axis(const std::string& name) const;
  /// The touches of this frame; an ended touch is listed once, in the frame it ended.
  const std::vector<Touch>& touches() const { return touches_; }
  Vec2 mousePosition() const { return mouse_; }
  bool mouseHeld() const { return mouseHeld_; }
  bool mousePressed() const { return mousePressed_; }
  bool mouseReleased() const { return mouseReleased_; }
  /// The text typed before this frame, UTF-8 as it arrived, in order; empty in most frames.
  const std::string& typedText() const { return typed_; }
  /// True once any mouse event has arrived: before that the mouse position means nothing
  /// (a phone, a headless run), and pointer dispatch leaves the mouse alone.
  bool mousePresent() const { return mousePresent_; }
  /// True when the player pressed something in this frame: a key or controller button went
  /// down, a mouse button, or a finger touched. Moving the mouse, a finger or a stick, letting
  /// go, typed text and a program's events do not count.
  bool playerPressed() const { return playerPressed_; }

  /// Hides keys and axes from the game; the engine sets it while a platform service owns the
  /// keyboard. The service itself reads through the block.
  void setBlocked(bool blocked) { blocked_ = blocked; }
  bool blocked() const { return blocked_; }
  bool pressedThroughBlock(const std::string& key) const { return pressed_.count(key) != 0; }
  /// True in the frame after the window lost the focus or the app went to the background: a
  /// running game pauses itself then.
  bool focusLost() const { return focusLost_; }

  // --- feeding, between frames ---
  void keyDown(const std::string& key, InputSource source = InputSource::Player);
  void keyUp(const std::string& key, InputSource source = InputSource::Player);
  /// A controller stick, -1 to 1 on each axis (y up positive); it holds from the next frame
  /// on until set again. A change is recorded as a script's `stick X Y`.
  void setStick(Vec2 value);
  Vec2 stick() const { return stick_; }
  void touchDown(int id, Vec2 position);
  void touchMove(int id, Vec2 position);
  void touchUp(int id);
  void mouseMove(Vec2 position);
  void mouseDown(Vec2 position);
  void mouseUp(Vec2 position);
  /// A press and a release at `position` that both count in the next frame (the mouse there,
  /// mousePressed and mouseReleased both true), so the control under it is clicked in that frame
  /// and a click fed after it is a click of its own: a script's click. After a press or a release
  /// of the same frame it waits for the frame after.
  void mouseClick(Vec2 position);
  /// Text typed on the keyboard (one SDL text input event, or a script's `text` step).
  void textInput(const std::string& utf8);
  /// The window lost the focus, or the app is going to the background.
  void loseFocus();

  /// Whether a control asked for typed text during the last frame; read by the platform layer.
  bool textInputWanted() const { return textInputWanted_; }
  /// Called during a frame by a control that takes typed text (a focused text field).
  void requestTextInput() { textInputWanted_ = true; }

  /// Applies the events fed since the last frame. Called by the engine at the start of a frame.
  void beginFrame();

  /// Writes every fed event, as a script line, to `recorder` (nullptr stops).
  void setRecorder(InputRecorder* recorder) { recorder_ = recorder; }
  /// Shows every fed event to `observer` (nullptr stops). One observer at a time.
  void setObserver(InputObserver* observer) { observer_ = observer; }
  /// Feeds one event as the calls above do.
  void feed(const InputEvent& event);

  /// What carries into the next frame; between frames.
  InputCarry carry() const;
  /// Puts a carry back in place of everything this Input holds; between frames.
  void restore(const InputCarry& carry);

 private:
  using Event = InputEvent;
  void queue(Event event);
  void record(const std::string& line);
  std::vector<Event> queue_;
  InputRecorder* recorder_ = nullptr;
  InputObserver* observer_ = nullptr;
  std::unordered_set<std::string> held_, pressed_, released_;
  std::vector<Touch> touches_;
  std::string typed_;
  bool textInputWanted_ = false;
  Vec2 stick_;
  Vec2 mouse_;
  bool mouseHeld_ = false, mousePressed_ = false, mouseReleased_ = false, mousePresent_ = false;
  bool blocked_ = false;
  bool playerPressed_ = false;
  bool focusLost_ = false;
};

}  // namespace engine
