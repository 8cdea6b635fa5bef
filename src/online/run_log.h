#pragma once
// The run log: everything a battle on a built-in level consumed, so that it replays exactly
// (scenes/run_replay.h) on any build: the battle's starting state, its seed, and per frame the
// time step the engine was given and the input fed before that frame.
//
// Why each frame's step rather than fixed game ticks: the game's timers count each frame's scaled
// time and its physics counts fixed 0.02 s steps of it, so the step of every frame is exactly
// what the simulation consumed; recording it keeps the game itself as it is (every headless run,
// test and bot result stays the same), where fixed ticks with interpolated drawing would change
// every battle and the engine's promise of one update per frame. A windowed game snaps its
// measured steps to the display's period (engine/platform/frame_step_snapper.h), so steps repeat
// and run-length encode to almost nothing.
//
// The bytes, before packing (online/byte_packing.h) and base64:
//   "TWRL", version 1
//   start: set (u8, 0 classic, 1 new), level, seed (u64), the four upgrade levels
//     ("MoveSpeed", "Lifes", "PowerupChance", "Stars"), the five stocks ("Kaska", "Timer",
//     "Lopata", "Bomba", "LifePowerUp"), the spare lives, the stored "Score" (f32), the count of
//     the pause between waves it inherits, the battle starts since the last skippable
//     advertisement, flags (bit 0 the game counts as offline, bit 1 advertisements are offline), the advertisement form
//     (u8: 0 the game's own overlay, 1 to 3 every request answered finished, skipped or failed), the screen's width and
//     height, the physics-step clock (f64), the time scale (f32), then the input carried into the
//     battle: held keys (count, key indices), touches (count, each id, x, y, phase), the stick
//     (x, y), the mouse (x, y, u8 flags: bit 0 held, bit 1 present), and the events waiting in the
//     input queue (count, each an event as below)
//   frames: a sequence of operations; events belong to the frame that the next frames
//     operation ends
//     0x00-0x3F  key down, key index c            0x40-0x7F  key up, key index c - 0x40
//     0x80-0xBF  (c - 0x80) + 1 frames end        0xC0 n     n frames end
//     0xC1 f32   the step of this and the later frames
//     0xC2/0xC3 id x y  touch down / move         0xC4 id    touch up
//     0xC5/0xC6/0xC7 x y  mouse move / down / up  0xC8 n bytes  typed text
//     0xC9       the focus was lost               0xCA x y   the stick
//     0xCB n bytes  a button clicked by name (the bot's stock buttons)
//     0xCC w h   the screen's size from this frame on
//     0xCD x y   a press and a release of the mouse in one frame (a script's click)
// Whole numbers are little-endian base-128 varints (ids zigzag-coded), f32 and f64 the IEEE bits,
// little-endian. Key indices follow kRunLogKeys.
//
// What the reader refuses (parseRunLog), each with the byte offset and a reason; nothing else:
// - packed bytes that do not unpack (byte_packing.h), or unpack to more than kMaxUnpackedBytes;
// - another magic or version; any field cut short; a varint longer than its type or not in its
//   shortest form; an unknown operation;
// - a set other than 0 or 1, a level outside 1 to 45 (classic) or 1 to 15 (new);
// - upgrade levels outside 1 to 10 (stars 1 to 4), stocks outside 0 to kMaxStock, spare lives
//   outside 0 to 10, a stored score outside 0 to 1e9, an inherited pause count above
//   kMaxWaveTimer, battle starts outside 0 to 4, flag bits other than bits 0 and 1, an advertisement
//   form above 3, a screen side outside 1 to 16384, a step clock outside 0 to 0.02, a time scale
//   outside 0 to 1;
// - a float that is not finite; a step outside 0 to 0.1 s (the engine's longest frame); a
//   position beyond kMaxCoordinate; a stick component beyond 1; a touch id beyond 32 bits, a
//   touch phase above 3;
// - held keys not in increasing order, more than kMaxTouches touches or kMaxEventsPerFrame
//   waiting or in one frame;
// - typed text that is empty, longer than 256 bytes or not UTF-8; a click name that is empty,
//   longer than 64 bytes or holds a byte outside printable ASCII;
// - a frame before the first step; events after the last frame; no frame at all; more than
//   kMaxFrames frames or more than kMaxGameSeconds of steps added up.

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "engine/platform/input.h"

namespace online {

/// The key names a log can hold, by index: the game's whole key table.
extern const std::array<std::string_view, 49> kRunLogKeys;

enum class RunAds : std::uint8_t { Overlay, Finished, Skipped, Failed };

/// The state a battle starts from, besides the level's own grid and the game's rules.
struct RunStart {
  int set = 0;  // 0 classic, 1 new
  int level = 1;
  std::uint64_t seed = 0;
  int moveSpeed = 1, lifes = 1, powerupChance = 1, stars = 1;  // upgrade levels
  int kaska = 0, timer = 0, lopata = 0, bomba = 0, lifePowerUp = 0;
  int lives = 1;            // spare lives at the start, as the upgrade gives them
  float score = 0;          // the stored "Score" the battle adds to
  int waveTimer = 0;        // the pause count between waves that the battle inherits
  int adsShown = 0;         // battle starts since the last skippable advertisement
  bool offline = false;     // the game counts as offline (no extra-life offer)
  bool adsOffline = false;  // every advertisement request fails at once
  RunAds ads = RunAds::Overlay;
  int screenWidth = 1920, screenHeight = 1080;
  double stepClock = 0;
  float timeScale = 1;
  engine::InputCarry input;
  friend bool operator==(const RunStart&, const RunStart&) = default;
};

/// One thing fed before a frame.
struct RunEvent {
  enum class Kind : std::uint8_t { Input, Stick, Click, Screen };
  Kind kind = Kind::Input;
  engine::InputEvent input{engine::InputEvent::KeyDown, {}, 0, {}, engine::InputSource::Player};
  engine::Vec2 value;  // Stick: the stick; Screen: width, height
  std::string name;    // Click: the button's object name
  friend bool operator==(const RunEvent&, const RunEvent&) = default;
};

struct RunFrame {
  float step = 0;
  std::uint32_t events = 0;  // how many of RunLog::events belong to this frame, in order
  friend bool operator==(const RunFrame&, const RunFrame&) = default;
};

struct RunLog {
  RunStart start;
  std::vector<RunFrame> frames;
  std::vector<RunEvent> events;
  /// The steps added up: the battle's length in game time (before the time scale).
  double gameSeconds() const;
  friend bool operator==(const RunLog&, const RunLog&) = default;
};

inline constexpr std::size_t kMaxUnpackedBytes = 16u << 20;
inline constexpr int kMaxStock = 999999;
inline constexpr int kMaxWaveTimer = 1000000;
inline constexpr float kMaxCoordinate = 100000;
inline constexpr std::size_t kMaxTouches = 16;
inline constexpr std::size_t kMaxEventsPerFrame = 256;
inline constexpr std::size_t kMaxFrames = 1800000;  // 30 minutes at 1000 frames a second
inline constexpr double kMaxGameSeconds = 30 * 60;

/// The packed bytes of a log (what travels, base64-coded). parseRunLog(encodeRunLog(log)) == log
/// for every log within the rules above.
std::string encodeRunLog(const RunLog& log);

struct RunLogError {
  std::size_t offset = 0;  // in the unpacked bytes (in the packed ones for a packing fault)
  std::string reason;
};
std::variant<RunLog, RunLogError> parseRunLog(std::string_view packed);

}  // namespace online
