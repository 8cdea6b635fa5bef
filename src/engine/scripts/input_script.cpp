/*
 * Turns a script's text into steps and plays them against the engine's input, store and world.
 * parseInputScript checks every line up to the first bad one and gives either all the steps or one
 * error. ScriptPlayer::beforeFrame, meant to be called once ahead of each frame, takes steps in
 * order and hands them to run() until one of them needs a frame to pass; a step that fails leaves
 * its reason in message_. InputRecorder goes the other way and writes event lines with the waits
 * between them.
 */
#include "engine/scripts/input_script.h"

#include <algorithm>
#include <charconv>
#include <climits>
#include <cmath>
#include <cstdint>
#include <fstream>
#include <sstream>

#include "engine/engine.h"
#include "engine/file_write.h"
#include "engine/platform/sdl_input.h"
#include "engine/scripts/scene_dump.h"
#include "engine/scripts/store_dump.h"
#include "engine/scripts/ui_dump.h"
#include "engine/std_compat.h"
#include "engine/utf8.h"

namespace engine {

namespace {

std::vector<std::string> words(const std::string& line) {
  std::istringstream in(line);
  std::vector<std::string> out;
  for (std::string w; in >> w;) out.push_back(w);
  return out;
}

// The whole string has to be used up, so "12x", an empty string, a leading plus sign and a value
// beyond long long are all refused.
bool wholeNumber(const std::string& s, long long& out) {
  auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
  return ec == std::errc() && p == s.data() + s.size();
}

// A finite decimal number ("12", "-3.5", "1e2"); no hex, no "nan" or "inf".
bool number(const std::string& s, float& out) {
  auto [p, ec] = fromCharsFloat(s.data(), s.data() + s.size(), out);
  return ec == std::errc() && p == s.data() + s.size() && std::isfinite(out);
}

std::string inQuotes(const std::string& text) { return "'" + excerptForMessage(text) + "'"; }

// Why a click or a wait-for step found no control: by name or by caption.
std::string noControlMessage(const ScriptStep& step, bool byName) {
  return "line " + std::to_string(step.line) + ": no active, usable button or toggle " +
         (byName ? "named " + excerptForMessage(step.text) : "showing \"" + excerptForMessage(step.text) + "\"");
}

// The rest of the line after the first `skip` words, trimmed.
std::string restAfter(const std::string& line, int skip) {
  std::size_t pos = 0;
  for (int i = 0; i < skip; ++i) {
    pos = line.find_first_not_of(" \t", pos);
    // When the line has run out, the search above gives npos, this one then gives npos too, and
    // the result is empty. A line that ends right after the last skipped word ends the same way.
    pos = line.find_first_of(" \t", pos);
    if (pos == std::string::npos) return "";
  }
  pos = line.find_first_not_of(" \t", pos);
  if (pos == std::string::npos) return "";
  auto end = line.find_last_not_of(" \t\r");
  // Cut from the line itself and not joined from words, so inner spacing survives: skipping 2
  // words of "wait-for 60 New  game" gives "New  game" with both spaces.
  return line.substr(pos, end - pos + 1);
}

// Only a backslash followed by n changes; any other backslash stays as it is. There is no escape
// for the backslash itself, so two backslashes and an n give one backslash and a line break.
std::string unescapeLineBreaks(const std::string& s) {
  std::string out;
  for (std::size_t i = 0; i < s.size(); ++i) {
    if (s[i] == '\\' && i + 1 < s.size() && s[i + 1] == 'n') {
      out += '\n';
      ++i;
    } else {
      out += s[i];
    }
  }
  return out;
}

// The typed text of a `text` step's argument: \\ and \xHH unescaped; nullopt for a backslash
// that starts neither.
std::optional<std::string> unescapeTypedText(const std::string& s) {
  std::string out;
  for (std::size_t i = 0; i < s.size(); ++i) {
    if (s[i] != '\\') {
      out += s[i];
    } else if (i + 1 < s.size() && s[i + 1] == '\\') {
      out += '\\';
      ++i;
    } else if (i + 3 < s.size() && s[i + 1] == 'x') {
      unsigned value = 0;
      auto [p, ec] = std::from_chars(s.data() + i + 2, s.data() + i + 4, value, 16);
      // Both digits must be used: \x41 gives the byte 0x41, while \x4G stops after the 4 and is
      // refused. The length check above keeps the two digits inside the string.
      if (ec != std::errc() || p != s.data() + i + 4) return std::nullopt;
      out += static_cast<char>(value);
      // Skips the x and the two digits; the loop's own step passes the backslash.
      i += 3;
    } else {
      return std::nullopt;
    }
  }
  return out;
}

// The stored value as the store dump writes it, or nullopt when the key is absent.
std::optional<std::string> storedValueText(const Store& store, const std::string& key) {
  for (const StoreEntry& e : store.entries()) {
    if (e.key != key) continue;
    std::string line = formatStoreDump({e});
    line.pop_back();  // newline
    // Everything after the second tab is the value, so a tab inside the value would stay part of
    // it.
    return line.substr(line.find('\t', line.find('\t') + 1) + 1);
  }
  return std::nullopt;
}

}  // namespace

// The reverse of unescapeTypedText: what it writes after "text " parses back to the same bytes.
// Control bytes have to be escaped because a raw line feed would end the script line and a
// carriage return at its end would be dropped.
std::string scriptTextArgument(const std::string& typed) {
  // Judged over the whole text: valid UTF-8 passes through readable, but one bad sequence makes
  // every byte from 0x80 up an escape, so the script line itself remains valid UTF-8.
  const bool valid = utf8::isValid(typed);
  std::string out;
  for (std::size_t i = 0; i < typed.size(); ++i) {
    const auto byte = static_cast<unsigned char>(typed[i]);
    const bool edgeSpace = byte == ' ' && (i == 0 || i + 1 == typed.size());
    if (byte == '\\') {
      out += "\\\\";
    } else if (byte < 0x20 || byte == 0x7F || edgeSpace || (!valid && byte >= 0x80)) {
      static constexpr char kHex[] = "0123456789ABCDEF";
      out += "\\x";
      // High half first: 0x1F becomes \x1F.
      out += kHex[byte >> 4];
      out += kHex[byte & 0xF];
    } else {
      out += typed[i];
    }
  }
  return out;
}

std::string scriptNumber(float value) {
  std::string out;
  appendShortestFloat(out, value);  // the browser's older C++ library has no to_chars for floats
  return out;
}

std::variant<std::vector<ScriptStep>, ScriptError> parseInputScript(const std::string& text) {
  std::vector<ScriptStep> steps;
  std::istringstream in(text);
  std::string line;
  int number_ = 0;
  while (std::getline(in, line)) {
    // Blank and comment lines count too, so the number in an error matches the line in the script.
    ++number_;
    // getline leaves the carriage return of a CRLF ending, which would otherwise become part of a
    // `text` step's typed text.
    if (!line.empty() && line.back() == '\r') line.pop_back();
    auto w = words(line);
    if (w.empty() || w[0][0] == '#') continue;
    ScriptStep s;
    s.line = number_;
    auto fail = [&](const std::string& reason) { return ScriptError{number_, reason}; };
    auto position = [&](std::size_t at, Vec2& out) {
      // X and Y must be the last two words, so a surplus word fails the step as a missing one
      // does.
      return w.size() == at + 2 && number(w[at], out.x) && number(w[at + 1], out.y);
    };
    const std::string& verb = w[0];
    if (verb == "wait") {
      if (w.size() != 2 || !wholeNumber(w[1], s.count) || s.count < 0) return fail("wait needs a number of frames");
      s.kind = ScriptStep::Kind::Wait;
    } else if (verb == "key") {
      if (w.size() != 3) return fail("key needs down, up or press and a key name");
      if (w[1] == "down")
        s.kind = ScriptStep::Kind::KeyDown;
      else if (w[1] == "up")
        s.kind = ScriptStep::Kind::KeyUp;
      else if (w[1] == "press")
        s.kind = ScriptStep::Kind::KeyPress;
      else
        return fail("key needs down, up or press, not " + inQuotes(w[1]));
      if (!SdlInput::isKeyName(w[2])) return fail("unknown key name " + inQuotes(w[2]));
      s.text = w[2];
    } else if (verb == "touch") {
      // Read into a wider type first, so that 5000000000 is reported as beyond 32 bits and not cut
      // down to some other id.
      long long id = 0;
      if (w.size() < 3 || !wholeNumber(w[2], id)) return fail("touch needs down, move or up and a touch id");
      if (id < INT_MIN || id > INT_MAX) return fail("touch id " + inQuotes(w[2]) + " is beyond 32 bits");
      s.id = static_cast<int>(id);
      if (w[1] == "down" || w[1] == "move") {
        s.kind = w[1] == "down" ? ScriptStep::Kind::TouchDown : ScriptStep::Kind::TouchMove;
        if (!position(3, s.position)) return fail("touch " + w[1] + " needs an id and X Y");
      } else if (w[1] == "up") {
        if (w.size() != 3) return fail("touch up needs only an id");
        s.kind = ScriptStep::Kind::TouchUp;
      } else {
        return fail("touch needs down, move or up, not " + inQuotes(w[1]));
      }
    } else if (verb == "mouse") {
      if (w.size() < 2) return fail("mouse needs down, move or up and X Y");
      if (w[1] == "down")
        s.kind = ScriptStep::Kind::MouseDown;
      else if (w[1] == "move")
        s.kind = ScriptStep::Kind::MouseMove;
      else if (w[1] == "up")
        s.kind = ScriptStep::Kind::MouseUp;
      else if (w[1] == "click")
        s.kind = ScriptStep::Kind::MouseClick;
      else
        return fail("mouse needs down, move, up or click, not " + inQuotes(w[1]));
      if (!position(2, s.position)) return fail("mouse " + w[1] + " needs X Y");
    } else if (verb == "stick") {
      s.kind = ScriptStep::Kind::Stick;
      if (!position(1, s.position) || std::fabs(s.position.x) > 1 || std::fabs(s.position.y) > 1)
        return fail("stick needs X Y, each from -1 to 1");
    } else if (verb == "focus") {
      if (w.size() != 2 || w[1] != "lost") return fail("focus needs lost");
      s.kind = ScriptStep::Kind::FocusLost;
    } else if (verb == "wait-for") {
      std::string target = restAfter(line, 2);
      // The count must be at least 1 here, while `wait` also takes 0.
      if (w.size() < 3 || !wholeNumber(w[1], s.count) || s.count < 1 || target.empty())
        return fail("wait-for needs a number of frames and a button text or #name");
      // "#play" looks for a control named play; a lone "#" is taken as the caption to look for.
      if (target[0] == '#' && target.size() > 1) {
        s.kind = ScriptStep::Kind::WaitForName;
        s.text = target.substr(1);
      } else {
        s.kind = ScriptStep::Kind::WaitForText;
        s.text = unescapeLineBreaks(target);
      }
    } else if (verb == "click") {
      std::string target = restAfter(line, 1);
      if (target.empty()) return fail("click needs a button text or #name");
      if (target[0] == '#' && target.size() > 1) {
        s.kind = ScriptStep::Kind::ClickName;
        s.text = target.substr(1);
      } else {
        s.kind = ScriptStep::Kind::ClickText;
        s.text = unescapeLineBreaks(target);
      }
    } else if (verb == "text") {
      // Exactly what follows "text" and one separating space or tab: spaces inside count.
      const std::size_t after = line.find_first_not_of(" \t") + 4;
      // Just one separator is dropped: with two spaces after the verb, the second is typed. With
      // nothing beyond the separator the argument is empty and the step is refused.
      std::string argument = line.size() > after + 1 ? line.substr(after + 1) : std::string();
      if (argument.empty()) return fail("text needs the text to type");
      auto typed = unescapeTypedText(argument);
      if (!typed) return fail("text has a backslash that is neither \\\\ nor \\xHH");
      s.kind = ScriptStep::Kind::Text;
      s.text = std::move(*typed);
    } else if (verb == "screenshot" || verb == "dump-store" || verb == "dump-scene" || verb == "dump-ui") {
      s.text = restAfter(line, 1);
      if (s.text.empty()) return fail(verb + " needs a file");
      s.kind = verb == "screenshot"   ? ScriptStep::Kind::Screenshot
               : verb == "dump-store" ? ScriptStep::Kind::DumpStore
               : verb == "dump-scene" ? ScriptStep::Kind::DumpScene
                                      : ScriptStep::Kind::DumpUi;
    } else if (verb == "expect-store") {
      // Only the key is required; with no value after it the step expects an empty one.
      if (w.size() < 2) return fail("expect-store needs a key and a value");
      s.kind = ScriptStep::Kind::ExpectStore;
      s.text = w[1];
      s.value = restAfter(line, 2);
    } else if (verb == "expect-text") {
      if (w.size() < 2) return fail("expect-text needs an object name and a text");
      s.kind = ScriptStep::Kind::ExpectText;
      s.text = w[1];
      s.value = unescapeLineBreaks(restAfter(line, 2));
    } else if (verb == "set-store") {
      if (w.size() < 3) return fail("set-store needs a key, a kind and a value");
      s.kind = ScriptStep::Kind::SetStore;
      s.text = w[1];
      s.storeKind = w[2];
      s.value = restAfter(line, 3);
      // These two only receive the results of the checks; the step keeps the value as text and
      // run() reads it again.
      long long whole = 0;
      float real = 0;
      if (s.storeKind == "int") {
        // The store holds 32-bit integers, so the range is checked here, which lets run() narrow
        // the number without loss.
        if (!wholeNumber(s.value, whole) || whole < INT32_MIN || whole > INT32_MAX)
          return fail("set-store int needs a whole number");
      } else if (s.storeKind == "float") {
        if (!number(s.value, real)) return fail("set-store float needs a number");
      } else if (s.storeKind != "string") {
        return fail("set-store kind is int, float or string");
      }
    } else if (verb == "quit") {
      if (w.size() != 1) return fail("quit takes nothing");
      s.kind = ScriptStep::Kind::Quit;
    } else {
      return fail("unknown step " + inQuotes(verb));
    }
    steps.push_back(std::move(s));
  }
  return steps;
}

ScriptPlayer::ScriptPlayer(std::vector<ScriptStep> steps, ScriptHost host)
    : steps_(std::move(steps)), host_(std::move(host)) {}

// Works in a fixed order: release the keys of the last frame, count down a `wait`, look again for
// a pending `wait-for` control, then play new steps. Input steps run one after another within the
// same call, so several events can reach one frame. Continue means a frame should now be played;
// Finished and Failed end the script.
ScriptPlayer::Status ScriptPlayer::beforeFrame(Engine& engine) {
  Input& input = engine.input();
  // What a press or click began before the last frame ends before this one.
  for (const std::string& key : keysToRelease_) input.keyUp(key);
  // Cleared at once, so each pressed key gets one release.
  keysToRelease_.clear();
  if (waitLeft_ > 0) {
    --waitLeft_;
    return Status::Continue;
  }
  const auto shown = [this](const ScriptStep& step) {
    // A host that gives no finder shows no control, so every `wait-for` step then runs into its
    // limit.
    return host_.findClickTarget && host_.findClickTarget(step.text, step.kind == ScriptStep::Kind::WaitForName);
  };
  if (waitingFor_) {
    if (!shown(*waitingFor_)) {
      // The first look was made when the step was reached, so a count of 1 gives one frame and one
      // more look before it fails, and a count of 60 gives 61 looks in all.
      if (--waitForLeft_ > 0) return Status::Continue;
      const ScriptStep& step = *waitingFor_;
      message_ = noControlMessage(step, step.kind == ScriptStep::Kind::WaitForName) + " after " +
                 std::to_string(step.count) + (step.count == 1 ? " frame" : " frames");
      waitingFor_ = nullptr;
      return Status::Failed;
    }
    // The control is there, so the steps after the `wait-for` go on in this same call.
    waitingFor_ = nullptr;
  }
  while (next_ < steps_.size()) {
    // next_ moves on before the step is played, so a step that waits is not started again by the
    // next call.
    const ScriptStep& step = steps_[next_++];
    if (step.kind == ScriptStep::Kind::WaitForText || step.kind == ScriptStep::Kind::WaitForName) {
      if (shown(step)) continue;
      // Points into steps_, so the steps must stay in place until the wait ends.
      waitingFor_ = &step;
      waitForLeft_ = step.count;
      return Status::Continue;
    }
    if (step.kind == ScriptStep::Kind::Quit) {
      quit_ = true;
      return Status::Finished;
    }
    if (step.kind == ScriptStep::Kind::Wait) {
      // A wait of 0 lets no frame pass: the next step still belongs to this one.
      if (step.count == 0) continue;
      // The frame about to be played is the first of the wait: `wait 3` stores 2, the next two
      // calls count that down, and the call after them plays the next step.
      waitLeft_ = step.count - 1;
      return Status::Continue;
    }
    if (!run(step, engine)) return Status::Failed;
    if (step.kind == ScriptStep::Kind::ClickText || step.kind == ScriptStep::Kind::ClickName)
      return Status::Continue;  // the button goes down and up in this frame
  }
  return Status::Finished;
}

// Steps after a `quit` were left out on purpose and do not count. A step still being waited for is
// already behind next_ and does not count either.
std::size_t ScriptPlayer::stepsLeft() const { return quit_ ? 0 : steps_.size() - next_; }

std::size_t ScriptPlayer::checksLeft() const {
  if (quit_) return 0;
  using K = ScriptStep::Kind;
  return static_cast<std::size_t>(
      std::count_if(steps_.begin() + static_cast<std::ptrdiff_t>(next_), steps_.end(), [](const ScriptStep& step) {
        return step.kind == K::ExpectStore || step.kind == K::Screenshot || step.kind == K::DumpStore ||
               step.kind == K::DumpScene || step.kind == K::DumpUi;
      }));
}

// Lets the host accept, change or refuse the path. An empty answer accepts it; without a host
// function the path is used as given.
bool ScriptPlayer::placeFile(std::string& file, int line) {
  if (!host_.placeFile) return true;
  // Kept because the host gets `file` itself and may change it, while the message should show the
  // name the script used.
  const std::string asked = file;
  const std::string refusal = host_.placeFile(file);
  if (refusal.empty()) return true;
  message_ = "line " + std::to_string(line) + ": cannot write " + excerptForMessage(asked) + ": " + refusal;
  return false;
}

bool ScriptPlayer::writeFile(const std::string& name, const std::string& contents, int line) {
  // A copy, since placeFile may put another path in it.
  std::string file = name;
  if (!placeFile(file, line)) return false;
  if (const std::string error = writeWholeFile(file, contents); !error.empty()) {
    message_ = "line " + std::to_string(line) + ": " + excerptForMessage(error);
    return false;
  }
  return true;
}

// Carries out one step and returns false, with message_ set, when it fails. Input steps only pass
// their event on and cannot fail here.
bool ScriptPlayer::run(const ScriptStep& s, Engine& engine) {
  Input& input = engine.input();
  using K = ScriptStep::Kind;
  // The host's function must come before the store is read or written, so it runs ahead of the
  // switch for the three steps that use it.
  if ((s.kind == K::SetStore || s.kind == K::ExpectStore || s.kind == K::DumpStore) && host_.beforeStoreStep)
    host_.beforeStoreStep();
  switch (s.kind) {
    case K::KeyDown: input.keyDown(s.text); return true;
    case K::KeyUp: input.keyUp(s.text); return true;
    case K::KeyPress:
      input.keyDown(s.text);
      // Released at the start of the next beforeFrame, so the key is held for one frame.
      keysToRelease_.push_back(s.text);
      return true;
    case K::TouchDown: input.touchDown(s.id, s.position); return true;
    case K::TouchMove: input.touchMove(s.id, s.position); return true;
    case K::TouchUp: input.touchUp(s.id); return true;
    case K::MouseDown: input.mouseDown(s.position); return true;
    case K::MouseMove: input.mouseMove(s.position); return true;
    case K::MouseUp: input.mouseUp(s.position); return true;
    case K::MouseClick: input.mouseClick(s.position); return true;
    case K::Text: input.textInput(s.text); return true;
    case K::Stick: input.setStick(s.position); return true;
    case K::FocusLost: input.loseFocus(); return true;
    case K::ClickText:
    case K::ClickName: {
      std::optional<Vec2> at;
      // Without a finder `at` stays empty and the step fails as if the control were not there.
      if (host_.findClickTarget) at = host_.findClickTarget(s.text, s.kind == K::ClickName);
      if (!at) {
        message_ = noControlMessage(s, s.kind == K::ClickName);
        return false;
      }
      // Clicks at the place the finder gave, by the same input call as a `mouse click` step;
      // beforeFrame then ends its turn, which it does not do after `mouse click`.
      input.mouseClick(*at);
      return true;
    }
    case K::Screenshot: {
      std::string file = s.text;
      if (!placeFile(file, s.line)) return false;
      // A host without a screenshot function fails the step, so a script cannot pass without its
      // picture.
      if (!host_.screenshot || !host_.screenshot(file)) {
        message_ = "line " + std::to_string(s.line) + ": cannot write the screenshot " + excerptForMessage(s.text);
        return false;
      }
      return true;
    }
    case K::DumpStore: return writeFile(s.text, formatStoreDump(engine.store().entries()), s.line);
    case K::DumpScene: return writeFile(s.text, formatSceneDump(engine.world()), s.line);
    // Without a host function for it, the dump is an empty file and the step still succeeds.
    case K::DumpUi: return writeFile(s.text, host_.uiDump ? host_.uiDump() : std::string(), s.line);
    case K::ExpectStore: {
      auto actual = storedValueText(engine.store(), s.text);
      // Compared as the text a store dump would show, not by kind. A key that is absent fails even
      // when the expected value is empty.
      if (actual && *actual == s.value) return true;
      message_ = "line " + std::to_string(s.line) + ": expected " + excerptForMessage(s.text) + " to be " +
                 excerptForMessage(s.value) + ", but it " +
                 (actual ? "is " + excerptForMessage(*actual) : "is not stored");
      return false;
    }
    case K::ExpectText: {
      const std::optional<std::string> shown = shownText(engine.world(), s.text);
      // An object that shows nothing to compare fails, even against an empty text.
      if (shown && *shown == s.value) return true;
      message_ = "line " + std::to_string(s.line) + ": expected " + excerptForMessage(s.text) + " to show \"" +
                 excerptForMessage(s.value) + "\", but it " +
                 (shown ? "shows \"" + excerptForMessage(*shown) + "\"" : "is not shown");
      return false;
    }
    case K::SetStore: {
      long long whole = 0;
      float real = 0;
      // Parsed steps have passed the same checks, so each number reads again here; a step whose
      // number does not read is stored as a string by the last branch.
      if (s.storeKind == "int" && wholeNumber(s.value, whole))
        engine.store().setInt(s.text, static_cast<std::int32_t>(whole));
      else if (s.storeKind == "float" && number(s.value, real))
        engine.store().setFloat(s.text, real);
      else
        engine.store().setString(s.text, s.value);
      return true;
    }
    case K::Wait:
    case K::WaitForText:
    case K::WaitForName:
    case K::Quit: return true;  // beforeFrame plays these
  }
  return true;
}

// The wait that has built up is written first, so that on replay the event comes after the same
// number of frames.
void InputRecorder::event(const std::string& line) {
  finish();
  write_(line);
}

void InputRecorder::finish() {
  // Three frames between two events give "wait 3". Events with no frame between them get no wait
  // line, so they replay ahead of the same frame.
  if (framesSinceLast_ > 0) write_("wait " + std::to_string(framesSinceLast_));
  // Resetting the count makes a second call write nothing.
  framesSinceLast_ = 0;
}

}  // namespace engine
