#pragma once
// Input scripts: recorded input that plays back frame-exactly. Plain text, one step a line:
//
//   # comment                       (blank lines too are ignored)
//   wait N                          advance N frames
//   wait-for N TEXT | wait-for N #NAME   advance frames until a button or toggle that a click
//                                   step would find is shown (checked before each frame, the
//                                   next step then acts before that same frame); fails after N
//                                   frames without one (a control that comes after something
//                                   slow: a server's answer, the end of a battle)
//   key down NAME | key up NAME | key press NAME    (press: down this frame, up the next)
//   touch down ID X Y | touch move ID X Y | touch up ID       (window pixels)
//   mouse down X Y | mouse move X Y | mouse up X Y
//   mouse click X Y                 a press and a release at X Y, both in the next frame (what a
//                                   recording writes for a script's click)
//   click TEXT                      left click on the first active, usable button or toggle whose
//                                   label shows exactly TEXT (rest of the line; \n is a line break):
//                                   press and release both in the next frame, so a click takes
//                                   one frame and the next step's click is a click of its own
//   click #NAME                     the same, by object name
//   stick X Y                       a controller's stick at X, Y (each -1 to 1, y up) from the next
//                                   frame on, until the next stick step
//   focus lost                      the window lost the focus (the game pauses itself)
//   text STRING                     type STRING (UTF-8) into the focused text field: the rest of
//                                   the line after one space, kept exactly; \\ is a backslash and
//                                   \xHH any byte (a space at either end is written \x20)
//   screenshot FILE
//   dump-store FILE | dump-scene FILE | dump-ui FILE
//   expect-store KEY VALUE          stop with a message unless the stored value reads VALUE
//   expect-text NAME TEXT           stop with a message unless the first shown object named NAME
//                                   shows exactly TEXT in its label (rest of the line; \n is a
//                                   line break; nothing after NAME: an empty label)
//   set-store KEY int|float|string VALUE   write VALUE to the store (a situation slow to reach
//                                   in play); a string is the rest of the line
//   quit
//
// Steps between two waits act before the same frame. Parsing checks the whole script first,
// so a malformed line stops a run before its first frame. A run that ends before the script
// does (a frame count, the end of an autoplay battle, a closed window) leaves steps unplayed:
// stepsLeft() and checksLeft() say how many, so the caller can tell that a check never ran.

#include <functional>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "engine/math.h"

namespace engine {

class Engine;
class Input;

struct ScriptStep {
  enum class Kind {
    Wait,
    KeyDown,
    KeyUp,
    KeyPress,
    TouchDown,
    TouchMove,
    TouchUp,
    MouseDown,
    MouseMove,
    MouseUp,
    MouseClick,
    Stick,
    FocusLost,
    ClickText,
    ClickName,
    WaitForText,
    WaitForName,
    Text,
    Screenshot,
    DumpStore,
    DumpScene,
    DumpUi,
    ExpectStore,
    ExpectText,
    SetStore,
    Quit
  };
  Kind kind = Kind::Wait;
  int line = 0;           // in the script, for messages
  long long count = 0;    // wait, wait-for
  std::string text;       // key name, click text or name, typed text, file, store key
  std::string value;      // expect-store, expect-text, set-store
  std::string storeKind;  // set-store: "int", "float" or "string"
  int id = 0;             // touch
  Vec2 position;          // touch, mouse, stick
};

struct ScriptError {
  int line = 0;
  std::string reason;
};

/// The argument of a `text` step that types exactly `typed`: backslashes, control bytes, a space
/// at either end and (in text that is not valid UTF-8) every byte above 0x7F written as escapes.
std::string scriptTextArgument(const std::string& typed);
/// The shortest decimal that a script reads back as exactly `value` (a stick's axis).
std::string scriptNumber(float value);

/// Parses a whole script; the first bad line gives an error.
std::variant<std::vector<ScriptStep>, ScriptError> parseInputScript(const std::string& text);

/// What a script needs from the application around the engine.
struct ScriptHost {
  /// The centre, in window pixels, of the first active, usable button or toggle whose label shows
  /// exactly `text` (byName false) or whose object is named `text` (byName true).
  std::function<std::optional<Vec2>(const std::string& text, bool byName)> findClickTarget;
  std::function<bool(const std::string& file)> screenshot;
  std::function<std::string()> uiDump;
  /// Before a step that reads or writes the store (set-store, expect-store, dump-store): ends
  /// whatever keeps the store in a scratch session, so the step meets the player's store.
  std::function<void()> beforeStoreStep;
  /// Checks and places a file that a step writes (screenshot, dump-*): may change `file` (the
  /// browser keeps a script's files in a folder of their own) and returns why it may not be
  /// written, or an empty text. Unset: every file as the script names it.
  std::function<std::string(std::string& file)> placeFile;
};

/// Plays a parsed script into an engine's input, one frame at a time.
class ScriptPlayer {
 public:
  ScriptPlayer(std::vector<ScriptStep> steps, ScriptHost host);

  enum class Status { Continue, Finished, Failed };
  /// Runs the steps due before the next frame. Finished after `quit` or the last step; Failed
  /// with a message (a failed expectation, a click that found nothing, a file not written).
  Status beforeFrame(Engine& engine);
  const std::string& message() const { return message_; }
  /// Steps not played yet (none after `quit`, which ends the script).
  std::size_t stepsLeft() const;
  /// Of those, the checks and the files the script asks for: expect-store, screenshot, dump-*.
  std::size_t checksLeft() const;

 private:
  bool run(const ScriptStep& step, Engine& engine);
  bool writeFile(const std::string& name, const std::string& contents, int line);
  /// The host's placement of a step's file; false (with the message) when it is refused.
  bool placeFile(std::string& file, int line);

  std::vector<ScriptStep> steps_;
  ScriptHost host_;
  std::size_t next_ = 0;
  long long waitLeft_ = 0;
  const ScriptStep* waitingFor_ = nullptr;  // a wait-for step under way
  long long waitForLeft_ = 0;               // the frames it may still wait
  std::vector<std::string> keysToRelease_;
  bool quit_ = false;
  std::string message_;
};

/// Writes what is fed into an Input as script lines, with waits for the frames between.
class InputRecorder {
 public:
  explicit InputRecorder(std::function<void(const std::string& line)> write) : write_(std::move(write)) {}
  void event(const std::string& line);
  void frame() { ++framesSinceLast_; }
  /// At the end of the run: the wait for the frames since the last event, so that a replay runs
  /// as many frames as the recording did.
  void finish();

 private:
  std::function<void(const std::string&)> write_;
  long long framesSinceLast_ = 0;
};

}  // namespace engine
