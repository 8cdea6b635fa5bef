#pragma once
// Frame time, the global time scale and the physics-step clock: the one place where a frame's
// real time is clamped, scaled and turned into fixed physics steps. Timers in the game count
// scaled time.
//
// Pure arithmetic on the real seconds the caller measured, so it is tested without waiting:
//   time.beginFrame(realSeconds);               // clamp, scale, add to the step accumulator
//   while (time.takePhysicsStep()) stepPhysics();
// The engine does exactly this at the start of every frame.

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

  /// Starts a frame that lasted `realSeconds` of real time: clamped to 0 to kMaxFrameSeconds,
  /// then scaled by the time scale; the scaled time is added to the physics-step accumulator.
  void beginFrame(float realSeconds);
  /// True, and one fixed step taken from the accumulator, while a whole step is due. Scaled
  /// time that does not fill a step waits for the next frame; at time scale 0 none is due.
  bool takePhysicsStep();

  /// Scaled seconds waiting in the physics-step clock, short of a whole step. A recorded battle
  /// notes it at its start and its replay sets it, so both take their first step in the same frame.
  double stepClock() const { return stepAccumulator_; }
  void setStepClock(double seconds) { stepAccumulator_ = seconds; }

 private:
  float delta_ = 0;
  float unscaledDelta_ = 0;
  double now_ = 0;
  double realNow_ = 0;
  long long frames_ = 0;
  float timeScale_ = 1;
  double stepAccumulator_ = 0;  // scaled seconds not yet run as physics steps
};

}  // namespace engine
