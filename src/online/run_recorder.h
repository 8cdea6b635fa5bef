#pragma once
// Records every battle on a built-in level (scene 8) into a run log (run_log.h) as it is played,
// in a window, headless or in the browser, so that the leaderboard's server can replay it.
//
// The application drives it around each frame of the engine:
//   recorder.beforeFrame(step);   // right before engine.frame(step), after the screen size is set
//   engine.frame(step);
//   recorder.afterFrame();        // sees a battle start (its scene was just loaded) or end
// A battle starts when a new battle controller of scene 8 appears in the world in play; the
// recorder then notes the starting state, starts the shared random generator over from the seed
// that `seedForBattle` gives, and from the next frame on keeps each frame's step and the input
// fed before it (it watches the engine's Input). The battle ends in the frame that freezes the
// game-over screen (time scale 0, nothing moves any more): `ended` then gets the whole log and
// the result. A battle left before that (BACK, a scene load) is dropped; so is everything after
// an extra life, since the run ended at its first game over.
//
// Only the player's input is input here; a bot standing in for the player (--autoplay) clicks the
// stock buttons directly, and tells the recorder with clicked().
//
// Owns nothing of the engine, which must outlive it; one recorder per engine.

#include <cstdint>
#include <functional>
#include <optional>

#include "engine/engine.h"
#include "online/run_log.h"

namespace online {

/// What a battle came to, as the leaderboard counts it.
struct RunResult {
  int waves = 0;        // waves cleared
  int kills = 0;        // enemy tanks destroyed
  long long score = 0;  // points of this battle (the running score less the stored one it began on)
  friend bool operator==(const RunResult&, const RunResult&) = default;
};

/// The result of the battle whose counters stand in the class-wide fields now, for a battle that
/// began on the stored score `startScore`.
RunResult currentBattleResult(float startScore);

class RunRecorder : public engine::InputObserver {
 public:
  using SeedSource = std::function<std::uint64_t()>;
  using Ended = std::function<void(const RunLog& log, const RunResult& result)>;

  RunRecorder(engine::Engine& engine, RunAds ads, SeedSource seedForBattle, Ended ended);
  ~RunRecorder() override;
  RunRecorder(const RunRecorder&) = delete;
  RunRecorder& operator=(const RunRecorder&) = delete;

  void beforeFrame(float step);
  void afterFrame();
  /// A button named `name` was clicked by a program standing in for the player, before the next
  /// frame.
  void clicked(const std::string& name);

  /// True while a battle is being recorded.
  bool recording() const { return log_.has_value(); }
  /// The log of the battle being recorded, as far as it got; null when none is.
  const RunLog* current() const { return log_ ? &*log_ : nullptr; }

  void fed(const engine::InputEvent& event) override;

 private:
  void start();
  void push(RunEvent event);

  engine::Engine& engine_;
  RunAds ads_;
  SeedSource seedForBattle_;
  Ended ended_;
  std::optional<RunLog> log_;
  std::optional<engine::ObjectId> battle_;  // the battle controller's object, once seen
  std::uint32_t waiting_ = 0;               // events of the next frame
  engine::Vec2 stick_, screen_;
};

}  // namespace online
