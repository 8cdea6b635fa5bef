#pragma once
// Turns measured frame times into the steps a windowed game runs: a time within a quarter of a
// refresh period of a whole number (1 to 4) of periods becomes exactly that many periods, and
// what snapping took off or added is carried into the next frame, so the game's clock never
// drifts from the real one. On a steady display every frame gets the same step, bit for bit:
// motion is even, and a recorded battle's steps run-length encode to almost nothing
// (online/run_log.h). A time far from every period is taken as it is (with the carry).
//
// The period is the display's (when known), else the first of the common refresh rates that a
// frame fits, kept while frames keep fitting it. Pure arithmetic on the times the caller measured.

#include <array>

namespace engine {

class FrameStepSnapper {
 public:
  /// `refreshHz`: the display's refresh rate, 0 when unknown.
  explicit FrameStepSnapper(double refreshHz = 0) : period_(refreshHz > 0 ? 1 / refreshHz : 0) {}

  /// The step of a frame that took `realSeconds`.
  float step(double realSeconds);
  /// The period steps are snapped to now; 0 before one is found.
  double period() const { return period_; }

  static constexpr std::array<double, 9> kCommonHz{60, 120, 144, 240, 75, 90, 165, 100, 30};
  static constexpr double kTolerance = 0.25;  // of a period
  static constexpr int kMostPeriods = 4;

 private:
  /// The whole number of `period`s near `seconds`, or 0.
  static int periodsNear(double seconds, double period);

  double period_ = 0;
  double carry_ = 0;
};

}  // namespace engine
