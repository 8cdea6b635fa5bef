#pragma once
// Frame time and the global time scale. Timers in the game count scaled time.

namespace engine {

class GameTime {
 public:
  /// Scaled time of the current frame, in seconds.
  float delta() const { return delta_; }
  /// Real time of the current frame, in seconds (after clamping).
  float unscaledDelta() const { return unscaledDelta_; }
  /// The fixed physics step, 0.02 s of scaled time.
  float fixedDelta() const;
  /// Scaled seconds since the engine started.
  double now() const { return now_; }
  /// Real (unscaled) seconds since the engine started: the clock of sounds.
  double realNow() const { return realNow_; }
  /// Frames run since the engine started.
  long long frameCount() const { return frames_; }

  /// 1 runs the game at normal speed, 0 freezes frame time and physics. Process-wide.
  float timeScale() const { return timeScale_; }
  void setTimeScale(float scale) { timeScale_ = scale < 0 ? 0 : scale; }

  /// Longest real frame time counted: a long stall (a debugger, a dragged window) does not turn
  /// into dozens of physics steps.
  static constexpr float kMaxFrameSeconds = 0.1f;

 private:
  friend class Engine;
  void beginFrame(float realSeconds);
  float delta_ = 0;
  float unscaledDelta_ = 0;
  double now_ = 0;
  double realNow_ = 0;
  long long frames_ = 0;
  float timeScale_ = 1;
};

}  // namespace engine
