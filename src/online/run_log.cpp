/*
 * Turns a recorded battle into compact bytes and back. encodeRunLog writes a magic, a version, the
 * start state and a stream of operations through Writer, then packs the whole; parseRunLog unpacks
 * it and reads the same fields in the same order through Reader, which checks lengths and ranges
 * and keeps the first fault. The bytes carry no field names, so both sides have to change
 * together. In the stream, events come before the frame they belong to, and a step holds until the
 * next one.
 */
#include "online/run_log.h"

#include <bit>
#include <cmath>
#include <cstring>
#include <optional>

#include "engine/std_compat.h"
#include "engine/utf8.h"
#include "online/byte_packing.h"

namespace online {

// A key's position here is its number in the log, so reordering the names changes the meaning of
// logs already written. The number has six bits in an operation byte, which leaves room for 64
// names.
const std::array<std::string_view, 49> kRunLogKeys = {
    "up", "down", "left", "right", "space", "escape", "return", "backspace", "tab", "shift", "f11", "a", "b",
    "c",  "d",    "e",    "f",     "g",     "h",      "i",      "j",         "k",   "l",     "m",   "n", "o",
    "p",  "q",    "r",    "s",     "t",     "u",      "v",      "w",         "x",   "y",     "z",   "0", "1",
    "2",  "3",    "4",    "5",     "6",     "7",      "8",      "9",         "lb",  "rb"};

namespace {

constexpr char kMagic[] = "TWRL";
constexpr std::uint8_t kVersion = 1;

// The top two bits sort the operations: 00 is a key press and 01 a release, each with the key's
// index in the low six bits, 10 is a run of 1 to 64 frames, and 11 marks operations told apart by
// the whole byte. "space" has index 4, so its press is 0x04 and its release 0x44.
enum Op : std::uint8_t {
  kKeyDown = 0x00,
  kKeyUp = 0x40,
  kFramesShort = 0x80,
  kFrames = 0xC0,
  kStep = 0xC1,
  kTouchDown = 0xC2,
  kTouchMove = 0xC3,
  kTouchUp = 0xC4,
  kMouseMove = 0xC5,
  kMouseDown = 0xC6,
  kMouseUp = 0xC7,
  kText = 0xC8,
  kFocusLost = 0xC9,
  kStick = 0xCA,
  kClick = 0xCB,
  kScreen = 0xCC,
  kMouseClick = 0xCD,  // a script's click: its press and release in one frame
};
constexpr std::uint32_t kShortFrames = 64;
// This limit and the next count bytes, not characters, and are applied by the reader.
constexpr std::size_t kMaxText = 256;
constexpr std::size_t kMaxName = 64;

// The writer puts the result into the log without looking at it, so the keys in a log must come
// from the table; -1 has no encoding.
int keyIndex(const std::string& name) {
  for (std::size_t i = 0; i < kRunLogKeys.size(); ++i)
    if (kRunLogKeys[i] == name) return static_cast<int>(i);
  return -1;
}

// ---------------------------------------------------------------- writing

class Writer {
 public:
  std::string out;
  void byte(std::uint8_t b) { out += static_cast<char>(b); }
  // Seven bits a byte, lowest first, with the top bit set while more follow: 300 becomes AC 02.
  // This is the shortest form, the one form Reader::varint accepts.
  void varint(std::uint64_t v) {
    while (v >= 0x80) {
      byte(static_cast<std::uint8_t>((v & 0x7F) | 0x80));
      v >>= 7;
    }
    byte(static_cast<std::uint8_t>(v));
  }
  // Folds the sign into the lowest bit so that small negative numbers stay short: 0, -1, 1, -2
  // become 0, 1, 2, 3. The shift by 63 gives all ones for a negative number and zero otherwise.
  void zigzag(std::int64_t v) { varint((static_cast<std::uint64_t>(v) << 1) ^ static_cast<std::uint64_t>(v >> 63)); }
  void u64(std::uint64_t v) {
    for (int i = 0; i < 8; ++i) byte(static_cast<std::uint8_t>(v >> (8 * i)));
  }
  // Writes the bit pattern, not a rounded decimal, so a replay gets exactly the float that was
  // recorded.
  void f32(float f) {
    const auto v = engine::bitCast<std::uint32_t>(f);
    for (int i = 0; i < 4; ++i) byte(static_cast<std::uint8_t>(v >> (8 * i)));
  }
  void f64(double d) { u64(engine::bitCast<std::uint64_t>(d)); }
  void bytes(std::string_view s) {
    varint(s.size());
    out.append(s);
  }
  void xy(engine::Vec2 p) {
    f32(p.x);
    f32(p.y);
  }

  // Stick, Click and Screen events are written and done in the first switch; only Input events
  // reach the second, which sorts them by input kind. readEvent is the counterpart and must take
  // the operands in the same order.
  void event(const RunEvent& e) {
    using K = engine::InputEvent;
    switch (e.kind) {
      case RunEvent::Kind::Stick:
        byte(kStick);
        xy(e.value);
        return;
      case RunEvent::Kind::Click:
        byte(kClick);
        bytes(e.name);
        return;
      case RunEvent::Kind::Screen:
        byte(kScreen);
        // The size is held in floats but written as whole numbers, so a fraction would be dropped;
        // the reader accepts 1 to 16384.
        varint(static_cast<std::uint64_t>(e.value.x));
        varint(static_cast<std::uint64_t>(e.value.y));
        return;
      case RunEvent::Kind::Input: break;
    }
    const K& in = e.input;
    switch (in.kind) {
      case K::KeyDown: byte(static_cast<std::uint8_t>(kKeyDown + keyIndex(in.key))); return;
      case K::KeyUp: byte(static_cast<std::uint8_t>(kKeyUp + keyIndex(in.key))); return;
      case K::TouchDown:
      case K::TouchMove:
        byte(in.kind == K::TouchDown ? kTouchDown : kTouchMove);
        zigzag(in.id);
        xy(in.position);
        return;
      case K::TouchUp:
        byte(kTouchUp);
        zigzag(in.id);
        return;
      case K::MouseMove:
      case K::MouseDown:
      case K::MouseUp:
        byte(in.kind == K::MouseMove ? kMouseMove : in.kind == K::MouseDown ? kMouseDown : kMouseUp);
        xy(in.position);
        return;
      case K::MouseClick:
        byte(kMouseClick);
        xy(in.position);
        return;
      case K::Text:
        byte(kText);
        bytes(in.key);
        return;
      case K::FocusLost: byte(kFocusLost); return;
    }
  }

  // Zero frames write nothing, so callers may flush an empty run. 1 frame gives 80, 64 frames give
  // BF, and 65 no longer fit the six bits and give C0 41.
  void frames(std::uint64_t n) {
    while (n > 0) {
      if (n <= kShortFrames) {
        byte(static_cast<std::uint8_t>(kFramesShort + n - 1));
        return;
      }
      byte(kFrames);
      const std::uint64_t chunk = n;
      varint(chunk);
      return;
    }
  }
};

// ---------------------------------------------------------------- reading

struct Fault {
  // Counted in the unpacked bytes, from the start of the magic.
  std::size_t offset;
  std::string reason;
};

// After the first fault the read methods consume nothing more and give zero or an empty string.
// Callers can therefore read several fields in a row and look at fault once, but must do so before
// they trust a value or go round a loop again.
class Reader {
 public:
  explicit Reader(std::string_view in) : in_(in) {}
  std::size_t at() const { return at_; }
  bool done() const { return at_ >= in_.size(); }
  std::optional<Fault> fault;

  bool need(std::size_t n, const char* what) {
    // at_ never passes the end, so the subtraction cannot wrap; at_ + n could overflow for a large
    // n.
    if (in_.size() - at_ >= n) return true;
    fail(at_, std::string(what) + " cut short");
    return false;
  }
  void fail(std::size_t offset, std::string reason) {
    if (!fault) fault = Fault{offset, std::move(reason)};
  }
  std::uint8_t byte(const char* what) {
    if (fault || !need(1, what)) return 0;
    return static_cast<std::uint8_t>(in_[at_++]);
  }
  std::uint64_t varint(const char* what) {
    const std::size_t start = at_;
    std::uint64_t v = 0;
    for (int k = 0;; ++k) {
      if (fault || !need(1, what)) return 0;
      const auto b = static_cast<std::uint8_t>(in_[at_++]);
      // Nine bytes carry 63 bits, so the tenth may add only the last one. This also ends the loop,
      // since a tenth byte with its continuation bit set is above 1.
      if (k == 9 && b > 1) {
        fail(start, std::string(what) + " beyond 64 bits");
        return 0;
      }
      // A last byte of zero adds nothing: 80 00 would be a second way to write 0. Refusing it
      // leaves one encoding for each number.
      if (k > 0 && b == 0) {
        fail(start, std::string(what) + " not in its shortest form");
        return 0;
      }
      v |= std::uint64_t{b & 0x7Fu} << (7 * k);
      if (!(b & 0x80)) return v;
    }
  }
  // A whole number from lo to hi.
  int number(const char* what, std::int64_t lo, std::int64_t hi) {
    const std::size_t start = at_;
    const std::uint64_t v = varint(what);
    if (fault) return 0;
    // The upper bound is compared unsigned and first, because a value of 2^63 or more would turn
    // negative in the signed comparison. hi must not be negative and has to fit an int.
    if (v > static_cast<std::uint64_t>(hi) || static_cast<std::int64_t>(v) < lo) {
      fail(start, std::string(what) + " out of range");
      return 0;
    }
    return static_cast<int>(v);
  }
  std::int64_t zigzag(const char* what) {
    const std::uint64_t v = varint(what);
    return static_cast<std::int64_t>(v >> 1) ^ -static_cast<std::int64_t>(v & 1);
  }
  std::uint64_t u64(const char* what) {
    if (fault || !need(8, what)) return 0;
    std::uint64_t v = 0;
    for (int i = 0; i < 8; ++i) v |= std::uint64_t{static_cast<std::uint8_t>(in_[at_++])} << (8 * i);
    return v;
  }
  double f64(const char* what, double lo, double hi) {
    const std::size_t start = at_;
    const double d = engine::bitCast<double>(u64(what));
    return checked(start, what, d, lo, hi);
  }
  float f32(const char* what, float lo, float hi) {
    const std::size_t start = at_;
    if (fault || !need(4, what)) return 0;
    std::uint32_t v = 0;
    for (int i = 0; i < 4; ++i) v |= std::uint32_t{static_cast<std::uint8_t>(in_[at_++])} << (8 * i);
    // The value and its bounds are widened from float to double alike, so a value equal to a bound
    // such as 0.1f still passes.
    return static_cast<float>(checked(start, what, engine::bitCast<float>(v), lo, hi));
  }
  engine::Vec2 position(const char* what) {
    const float x = f32(what, -kMaxCoordinate, kMaxCoordinate);
    const float y = f32(what, -kMaxCoordinate, kMaxCoordinate);
    return {x, y};
  }
  std::string bytes(const char* what, std::size_t most) {
    const std::size_t start = at_;
    const std::uint64_t n = varint(what);
    if (fault) return {};
    if (n == 0 || n > most) {
      fail(start, std::string(what) + " empty or longer than " + std::to_string(most) + " bytes");
      return {};
    }
    // n is at most `most` here, so the narrowing to size_t loses nothing; the check has to come
    // before substr, which would quietly return a shorter string.
    if (!need(static_cast<std::size_t>(n), what)) return {};
    std::string s(in_.substr(at_, static_cast<std::size_t>(n)));
    at_ += static_cast<std::size_t>(n);
    return s;
  }

 private:
  double checked(std::size_t start, const char* what, double d, double lo, double hi) {
    if (fault) return 0;
    // Has to come before the range check: both comparisons are false for NaN, which would then
    // pass.
    if (!std::isfinite(d)) {
      fail(start, std::string(what) + " not a finite number");
      return 0;
    }
    if (d < lo || d > hi) {
      fail(start, std::string(what) + " out of range");
      return 0;
    }
    return d;
  }
  std::string_view in_;
  std::size_t at_ = 0;
};

bool printableAscii(const std::string& s) {
  for (char c : s)
    if (c < 0x20 || c > 0x7E) return false;
  return true;
}

// One event operation (not a frames or a step operation); false when `op` is none.
bool readEvent(Reader& r, std::uint8_t op, RunEvent& e) {
  using K = engine::InputEvent;
  e = RunEvent{};
  // The caller has already consumed the operation byte, so the event starts one byte back. True
  // means only that `op` names an event; its operands may still have set r.fault.
  const std::size_t start = r.at() - 1;
  if (op < kFramesShort) {
    const std::size_t index = op & 0x3F;
    // Six bits reach 63 but the table ends at 48, so 49 to 63 name no key.
    if (index >= kRunLogKeys.size()) {
      r.fail(start, "unknown key index " + std::to_string(index));
      return true;
    }
    e.input.kind = op < kKeyUp ? K::KeyDown : K::KeyUp;
    e.input.key = std::string(kRunLogKeys[index]);
    return true;
  }
  auto touchId = [&] {
    const std::size_t at = r.at();
    const std::int64_t id = r.zigzag("touch id");
    if (!r.fault && (id < INT32_MIN || id > INT32_MAX)) r.fail(at, "touch id beyond 32 bits");
    return static_cast<int>(id);
  };
  switch (op) {
    case kTouchDown:
    case kTouchMove:
      e.input.kind = op == kTouchDown ? K::TouchDown : K::TouchMove;
      e.input.id = touchId();
      e.input.position = r.position("touch position");
      return true;
    case kTouchUp:
      e.input.kind = K::TouchUp;
      e.input.id = touchId();
      return true;
    case kMouseMove:
    case kMouseDown:
    case kMouseUp:
      e.input.kind = op == kMouseMove ? K::MouseMove : op == kMouseDown ? K::MouseDown : K::MouseUp;
      e.input.position = r.position("mouse position");
      return true;
    case kMouseClick:
      e.input.kind = K::MouseClick;
      e.input.position = r.position("mouse position");
      return true;
    case kText: {
      e.input.kind = K::Text;
      const std::size_t at = r.at();
      e.input.key = r.bytes("typed text", kMaxText);
      if (!r.fault && !engine::utf8::isValid(e.input.key)) r.fail(at, "typed text not UTF-8");
      return true;
    }
    case kFocusLost: e.input.kind = K::FocusLost; return true;
    case kStick: {
      e.kind = RunEvent::Kind::Stick;
      const float x = r.f32("stick", -1, 1);
      e.value = {x, r.f32("stick", -1, 1)};
      return true;
    }
    case kClick: {
      e.kind = RunEvent::Kind::Click;
      const std::size_t at = r.at();
      e.name = r.bytes("click name", kMaxName);
      if (!r.fault && !printableAscii(e.name)) r.fail(at, "click name not printable ASCII");
      return true;
    }
    case kScreen: {
      e.kind = RunEvent::Kind::Screen;
      const int w = r.number("screen width", 1, 16384);
      e.value = {static_cast<float>(w), static_cast<float>(r.number("screen height", 1, 16384))};
      return true;
    }
    default: return false;
  }
}

// Mirrors the first part of encodeRunLog field by field. The set is written as a plain byte and
// read as a varint, which is the same for 0 and 1, and it comes before the level because it
// decides the level's upper limit.
void readStart(Reader& r, RunStart& s) {
  s.set = r.number("level set", 0, 1);
  s.level = r.number("level", 1, s.set == 0 ? 45 : 15);
  s.seed = r.u64("seed");
  s.moveSpeed = r.number("MoveSpeed", 1, 10);
  s.lifes = r.number("Lifes", 1, 10);
  s.powerupChance = r.number("PowerupChance", 1, 10);
  s.stars = r.number("Stars", 1, 4);
  // The order of these five must match the list of values in encodeRunLog, or the stocks change
  // places without any fault.
  for (int* stock : {&s.kaska, &s.timer, &s.lopata, &s.bomba, &s.lifePowerUp}) *stock = r.number("stock", 0, kMaxStock);
  s.lives = r.number("spare lives", 0, 10);
  s.score = r.f32("stored score", 0, 1e9f);
  s.waveTimer = r.number("pause count", 0, kMaxWaveTimer);
  s.adsShown = r.number("battle starts", 0, 4);
  // Bit 0 is offline and bit 1 adsOffline, so 3 means both.
  const int flags = r.number("flags", 0, 3);
  s.offline = (flags & 1) != 0;
  s.adsOffline = (flags & 2) != 0;
  s.ads = static_cast<RunAds>(r.number("advertisement form", 0, 3));
  s.screenWidth = r.number("screen width", 1, 16384);
  s.screenHeight = r.number("screen height", 1, 16384);
  s.stepClock = r.f64("step clock", 0, 0.02);
  s.timeScale = r.f32("time scale", 0, 1);

  engine::InputCarry& c = s.input;
  const std::size_t heldCount = static_cast<std::size_t>(r.number("held keys", 0, kRunLogKeys.size()));
  int last = -1;
  for (std::size_t i = 0; i < heldCount && !r.fault; ++i) {
    const std::size_t at = r.at();
    const int k = r.number("held key", 0, kRunLogKeys.size() - 1);
    // Strictly increasing indices rule out a key held twice and leave one way to write a given
    // set. Starting from -1 lets index 0 come first.
    if (!r.fault && k <= last) r.fail(at, "held keys not in increasing order");
    last = k;
    c.held.emplace_back(kRunLogKeys[static_cast<std::size_t>(k)]);
  }
  const std::size_t touches = static_cast<std::size_t>(r.number("touches", 0, kMaxTouches));
  // The loop watches the fault as well as the count; otherwise a log cut short would still add
  // zeroed touches up to the announced number.
  for (std::size_t i = 0; i < touches && !r.fault; ++i) {
    engine::Touch t;
    const std::size_t at = r.at();
    const std::int64_t id = r.zigzag("touch id");
    if (!r.fault && (id < INT32_MIN || id > INT32_MAX)) r.fail(at, "touch id beyond 32 bits");
    t.id = static_cast<int>(id);
    t.position = r.position("touch position");
    t.phase = static_cast<engine::TouchPhase>(r.number("touch phase", 0, 3));
    c.touches.push_back(t);
  }
  const float sx = r.f32("stick", -1, 1);
  c.stick = {sx, r.f32("stick", -1, 1)};
  c.mouse = r.position("mouse position");
  const int mouse = r.number("mouse flags", 0, 3);
  c.mouseHeld = (mouse & 1) != 0;
  c.mousePresent = (mouse & 2) != 0;
  const std::size_t pending = static_cast<std::size_t>(r.number("waiting events", 0, kMaxEventsPerFrame));
  for (std::size_t i = 0; i < pending && !r.fault; ++i) {
    const std::uint8_t op = r.byte("waiting event");
    RunEvent e;
    if (r.fault) break;
    // Waiting events share the encoding of the stream, but only Input events can wait: stick,
    // click and screen operations are refused, and so are frames and steps.
    if (!readEvent(r, op, e) || e.kind != RunEvent::Kind::Input) {
      r.fail(r.at() - 1, "a waiting event that is no input event");
      break;
    }
    c.pending.push_back(e.input);
  }
}

}  // namespace

double RunLog::gameSeconds() const {
  double total = 0;
  for (const RunFrame& f : frames) total += f.step;
  return total;
}

std::string encodeRunLog(const RunLog& log) {
  Writer w;
  w.out.append(kMagic, 4);
  w.byte(kVersion);
  const RunStart& s = log.start;
  w.byte(static_cast<std::uint8_t>(s.set));
  w.varint(static_cast<std::uint64_t>(s.level));
  w.u64(s.seed);
  for (int v :
       {s.moveSpeed, s.lifes, s.powerupChance, s.stars, s.kaska, s.timer, s.lopata, s.bomba, s.lifePowerUp, s.lives})
    w.varint(static_cast<std::uint64_t>(v));
  w.f32(s.score);
  w.varint(static_cast<std::uint64_t>(s.waveTimer));
  w.varint(static_cast<std::uint64_t>(s.adsShown));
  w.varint((s.offline ? 1u : 0u) | (s.adsOffline ? 2u : 0u));
  w.varint(static_cast<std::uint64_t>(s.ads));
  w.varint(static_cast<std::uint64_t>(s.screenWidth));
  w.varint(static_cast<std::uint64_t>(s.screenHeight));
  w.f64(s.stepClock);
  w.f32(s.timeScale);
  w.varint(s.input.held.size());
  // The keys have to be held in table order, since readStart refuses indices that do not increase.
  for (const std::string& key : s.input.held) w.varint(static_cast<std::uint64_t>(keyIndex(key)));
  w.varint(s.input.touches.size());
  for (const engine::Touch& t : s.input.touches) {
    w.zigzag(t.id);
    w.xy(t.position);
    w.varint(static_cast<std::uint64_t>(t.phase));
  }
  w.xy(s.input.stick);
  w.xy(s.input.mouse);
  w.varint((s.input.mouseHeld ? 1u : 0u) | (s.input.mousePresent ? 2u : 0u));
  w.varint(s.input.pending.size());
  for (const engine::InputEvent& e : s.input.pending) w.event(RunEvent{RunEvent::Kind::Input, e, {}, {}});

  // Frames: a step operation where the step changes, the events, and runs of frames without
  // events and with the same step as one frames operation.
  std::optional<float> step;
  // Frames counted but not yet written. Take three frames of one step, the third with two events:
  // the step is written, 81 flushes the first two, the two events follow, and the last call writes
  // 80 for the third.
  std::uint64_t run = 0;
  std::size_t next = 0;
  for (const RunFrame& f : log.frames) {
    // Compares bits because 0.0 and -0.0 are equal as floats, and the change between them would be
    // lost.
    const bool sameStep = step && engine::bitCast<std::uint32_t>(*step) == engine::bitCast<std::uint32_t>(f.step);
    if (!sameStep || f.events > 0) {
      w.frames(run);
      run = 0;
    }
    if (!sameStep) {
      w.byte(kStep);
      w.f32(f.step);
      step = f.step;
    }
    // Events are taken from one list in frame order, so log.events must hold at least the sum of
    // the frames' counts.
    for (std::uint32_t i = 0; i < f.events; ++i) w.event(log.events[next++]);
    ++run;
  }
  w.frames(run);
  return pack(w.out);
}

std::variant<RunLog, RunLogError> parseRunLog(std::string_view packed) {
  auto unpacked = unpack(packed, kMaxUnpackedBytes);
  if (auto* e = std::get_if<UnpackError>(&unpacked)) return RunLogError{e->offset, "packing: " + e->reason};
  const std::string& bytes = std::get<std::string>(unpacked);
  Reader r(bytes);
  if (bytes.size() < 5 || bytes.compare(0, 4, kMagic) != 0) return RunLogError{0, "not a run log"};
  if (static_cast<std::uint8_t>(bytes[4]) != kVersion) return RunLogError{4, "a run log of another version"};
  // The header was checked above; these reads only move the reader past it, so that offsets still
  // count from the first byte.
  r.byte("magic"), r.byte("magic"), r.byte("magic"), r.byte("magic"), r.byte("version");

  RunLog log;
  readStart(r, log.start);
  std::optional<float> step;
  std::uint32_t inFrame = 0;
  double seconds = 0;
  while (!r.fault && !r.done()) {
    const std::size_t start = r.at();
    const std::uint8_t op = r.byte("operation");
    if (op >= kFramesShort && op <= kFrames) {
      std::uint64_t n = op == kFrames ? r.varint("frame count") : std::uint64_t{op} - kFramesShort + 1;
      if (r.fault) break;
      if (!step) {
        r.fail(start, "a frame before the first step");
        break;
      }
      // Checked before the insert, so a huge count allocates nothing. The list never exceeds
      // kMaxFrames, so the subtraction cannot wrap, and 0 is refused because n - 1 would.
      if (n == 0 || n > kMaxFrames - log.frames.size()) {
        r.fail(start, "more than " + std::to_string(kMaxFrames) + " frames");
        break;
      }
      seconds += static_cast<double>(*step) * static_cast<double>(n);
      if (seconds > kMaxGameSeconds) {
        r.fail(start, "longer than 30 minutes of battle");
        break;
      }
      // The events read since the last frame belong to the first frame of this run; the others
      // have none. That is why the encoder flushes its run before it writes events.
      log.frames.push_back({*step, inFrame});
      log.frames.insert(log.frames.end(), static_cast<std::size_t>(n - 1), RunFrame{*step, 0});
      inFrame = 0;
      continue;
    }
    if (op == kStep) {
      step = r.f32("step", 0, 0.1f);
      continue;
    }
    RunEvent e;
    if (!readEvent(r, op, e)) {
      r.fail(start, "unknown operation " + std::to_string(op));
      break;
    }
    if (++inFrame > kMaxEventsPerFrame) {
      r.fail(start, "more than " + std::to_string(kMaxEventsPerFrame) + " events in one frame");
      break;
    }
    log.events.push_back(std::move(e));
  }
  if (r.fault) return RunLogError{r.fault->offset, r.fault->reason};
  // Without a frame after them these events would be counted in no frame, and the counts would not
  // add up to the list.
  if (inFrame > 0) return RunLogError{bytes.size(), "events after the last frame"};
  if (log.frames.empty()) return RunLogError{bytes.size(), "no frame"};
  return log;
}

}  // namespace online
