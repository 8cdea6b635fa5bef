#pragma once
// Plays the player's tank in every battle scene it finds running: before each frame it looks at
// the field (field_sight.h), lets the bot choose (bot.h) and feeds the choice into the engine's
// Input as key downs and ups, and presses stock buttons through their click, exactly what a
// player's keys and fingers do. Outside a battle, and once a battle is over, it holds no key.
//
// It also keeps one record per battle it played, from the counters the battle screen shows:
// scene, level, seed, waves cleared, kills, lives used, score, coins earned and frames. A
// battle's record is closed when the battle ends (the base falls or the last life is spent),
// when its scene goes away, or by finish().
//
// Owns nothing of the engine; the engine must outlive every call that takes it. Deterministic:
// the same run (seed, frame time, input) gives the same keys and the same records.

#include <cstdint>
#include <functional>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "autoplay/bot.h"
#include "autoplay/field_sight.h"
#include "engine/engine.h"

namespace autoplay {

struct BattleRecord {
  int scene = 0;
  std::string level;  // "random", "classic N", "new N", "custom N"
  std::uint64_t seed = 0;
  int wavesCleared = 0;
  int kills = 0;
  int livesUsed = 0;
  long long score = 0;
  int coinsEarned = 0;
  long long frames = 0;
  bool over = false;  // ended by the battle itself
};

/// One line, no line break: `scene=8 level=classic 1 seed=7 waves=1 ...` with the fields in
/// the order of BattleRecord, `level` quoted when it holds a space.
std::string formatRecord(const BattleRecord& record);

class Autoplay {
 public:
  /// `source` marks the keys it feeds: Program for a bot that plays by itself (the menu's demo),
  /// whose keys must not count as a player's nor be recorded. A Player bot (--autoplay) stands in
  /// for the player and so, like a player, leaves a battle in an engine's side world (the demo)
  /// alone: it neither plays nor records it.
  explicit Autoplay(engine::InputSource source = engine::InputSource::Player) : source_(source) {}

  /// Before each frame of `engine`.
  void beforeFrame(engine::Engine& engine);
  /// Closes the record of a battle still running.
  void finish();
  /// Called with the object name of every stock button the bot clicks (a battle recorder notes
  /// the clicks, which reach the button without passing through the Input).
  std::function<void(const std::string& button)> onClick;

  /// Every battle played so far, the running one last.
  const std::vector<BattleRecord>& battles() const { return battles_; }
  /// True from the end of a battle until the next one starts.
  bool battleOver() const { return !battles_.empty() && battles_.back().over; }
  /// The report: formatRecord() of every battle, one a line.
  std::string report() const;

 private:
  void startBattle(engine::Engine& engine, engine::ObjectId controller);
  void updateRecord();
  void release(engine::Input& input);
  void hold(engine::Input& input, int direction, bool fire);

  std::optional<engine::ObjectId> battle_;  // the battle controller's object while one runs
  bool running_ = false;                    // its record is still open
  Bot bot_;
  FieldWatch watch_;
  std::set<std::string> held_;  // keys this player holds down
  bool hadTank_ = false;
  std::vector<BattleRecord> battles_;
  engine::InputSource source_;
};

}  // namespace autoplay
