/*
 * Rounds each measured frame time, plus the error carried from earlier frames, to whole refresh
 * periods.
 */
#include "engine/platform/frame_step_snapper.h"

#include <cmath>

namespace engine {

int FrameStepSnapper::periodsNear(double seconds, double period) {
  // At 60 Hz, 0.035 s is 2.1 periods and gives 2; 0.025 s is 1.5, half a period from 2, and gives
  // 0.
  const double n = std::round(seconds / period);
  if (n < 1 || n > kMostPeriods) return 0;
  return std::fabs(seconds - n * period) <= kTolerance * period ? static_cast<int>(n) : 0;
}

float FrameStepSnapper::step(double realSeconds) {
  if (!(realSeconds >= 0) || !std::isfinite(realSeconds)) realSeconds = 0;
  const double wanted = realSeconds + carry_;
  int periods = period_ > 0 ? periodsNear(wanted, period_) : 0;
  if (periods == 0) {
    for (double hz : kCommonHz) {
      if (periodsNear(wanted, 1 / hz) == 1) {
        period_ = 1 / hz;
        periods = 1;
        break;
      }
    }
  }
  const float step = periods > 0 ? static_cast<float>(periods * period_) : static_cast<float>(wanted);
  // Taken from the float returned, so its rounding is carried too.
  carry_ = wanted - static_cast<double>(step);
  // A stall longer than the engine counts is not owed to later frames.
  if (std::fabs(carry_) > 4 * (period_ > 0 ? period_ : 1.0 / 60)) carry_ = 0;
  return step;
}

}  // namespace engine
