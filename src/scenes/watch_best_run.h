#pragma once
// WATCH on the leaderboard panel of the level battle: once the session (online/
// leaderboard_session.h) has found the board's best run, the panel offers WATCH; a press fetches
// that run's log and plays it, in the side world the menu's demo uses (engine.h), under a banner
// with its player's name, until any key, controller button, mouse button or finger ends it and
// the game-over screen is back exactly as it was.
//
// The watched battle is the run itself: its starting state, its seed, and each frame's own step
// and input, fed through the engine's frame step source before the frame, so it plays out as it
// did for its player (a window of another shape than the player's moves the positions of fingers
// and the mouse with the screen, which keeps them on the same controls on a screen of the same
// shape). The player's own input reaches it only as the press that ends it.
//
// It leaves no trace: the store runs a scratch session; every class-wide field is kept in a
// ClassWideSnapshot (the watched battle starts from their start values, as a replay does); the
// shared random generator, the physics-step clock, the advertisements' online flag and the
// input are put back (with nothing held); the engine puts back the time scale and the listener
// volume.
//
// Ownership: WatchBestRun is a component of the leaderboard panel (scene 8) and outlives the
// side world, where WatchedRun lives and points back at it.

#include <optional>
#include <string>
#include <vector>

#include "engine/platform/draw_list.h"
#include "engine/platform/input.h"
#include "engine/world/component.h"
#include "engine/world/random.h"
#include "online/run_log.h"
#include "scenes/class_wide_fields.h"

namespace engine {
class Engine;
class UiButton;
class UiLabel;
class UiRect;
}  // namespace engine

namespace online {
class UI_leaderboard;
}

namespace scenes {

/// The panel's WATCH and the banner over a watched run, reference pixels.
struct WatchLayout {
  engine::Vec2 button{220.0f, 140.0f};  // WATCH, at the panel's right end
  float buttonX = 230.0f;
  float labelsXWithButton = -125.0f;  // the rank and connection lines move left of it
  float labelsWidthWithButton = 430.0f;
  float bannerCentreY = -440.0f;  // the banner's centre, above the screen's centre
  float bannerHeight = 150.0f;    // the strip runs across the whole screen
  float bannerTextInset = 40.0f;  // the text keeps this far from the screen's sides
  int nameTextSize = 60, nameTextSizeOther = 52;
  int hintTextSize = 40, hintTextSizeOther = 34;
  engine::Color bannerColor{14, 14, 20, 230};
  engine::Color nameColor{255, 196, 57, 255};
  engine::Color hintColor{235, 235, 245, 255};
  int bannerSortOrder = 50;  // above the battle's own canvas
};

inline constexpr WatchLayout kWatch{};

/// On the leaderboard panel: WATCH shown while a best run is known, and the watch it starts.
class WatchBestRun : public engine::Component {
 public:
  /// `lines`: the panel's rank and connection labels, which make room for WATCH.
  WatchBestRun(online::UI_leaderboard* board, engine::UiButton* watch, std::vector<engine::UiRect*> lines)
      : board_(board), watch_(watch), lines_(std::move(lines)) {}

  void onCreate() override;
  void onFrame() override;

  /// True from the press of WATCH until the watched run has ended.
  bool watching() const { return watching_; }
  /// Watches run so far.
  int watched() const { return watched_; }

  // --- for WatchedRun ---
  /// Between frames, after the side world has gone: the player's game comes back.
  void watchEnded();

 private:
  void pressed();
  void showButton(bool shown);
  void startWatching(online::RunLog log, std::string name);

  online::UI_leaderboard* board_;
  engine::UiButton* watch_;
  std::vector<engine::UiRect*> lines_;
  std::vector<std::pair<engine::Vec2, engine::Vec2>> linesAt_;  // each line's own place and size
  bool shown_ = true;
  bool watching_ = false;
  int watched_ = 0;
  // What the watch puts back.
  ClassWideSnapshot before_;
  std::optional<engine::Random> random_;
  double stepClock_ = 0;
  bool adsOnline_ = true;
  engine::InputCarry input_;
};

/// In the side world: the banner, the frames of the log and the watch for the press that ends
/// it.
class WatchedRun : public engine::Component {
 public:
  WatchedRun(WatchBestRun* owner, online::RunLog log, std::string name)
      : owner_(owner), log_(std::move(log)), name_(std::move(name)) {}
  ~WatchedRun() override;

  void onCreate() override;

  /// Between frames: ends the watch at once, as a press would after its frame.
  void endNow();
  /// Frames of the log played so far, and whether all of them have been.
  std::size_t framesPlayed() const { return next_; }
  bool finished() const { return next_ >= log_.frames.size(); }
  engine::UiLabel* banner() const { return banner_; }

 private:
  /// The engine's frame step source: the next frame's step, its input set in place.
  float nextStep(float realSeconds);
  engine::Vec2 onThisScreen(engine::Vec2 p) const;
  engine::InputEvent onThisScreen(engine::InputEvent e) const;

  WatchBestRun* owner_;
  online::RunLog log_;
  std::string name_;
  engine::Engine* engine_ = nullptr;
  engine::UiLabel* banner_ = nullptr;
  std::size_t next_ = 0, nextEvent_ = 0;
  engine::Vec2 logScreen_, stick_;
  bool leaving_ = false;
};

/// Between frames: ends a watched run at once when one plays, so that what comes next reaches the
/// player's store (an input script's store step).
void endWatchedRun(engine::Engine& engine);

}  // namespace scenes
