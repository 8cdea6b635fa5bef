#pragma once
// A sine of the game's own, for values that reach a battle's outcome (the camera's shake moves
// the on-screen controls with the field): the C libraries' sinf differ in the last bit for some
// arguments (the desktop's glibc, the browser's musl), and a battle must replay the same on every
// build. Plain double arithmetic only, no library call: the same bits wherever IEEE arithmetic
// runs without fused multiply-adds (the build turns contraction off). Within an ulp of the
// true sine, so it is what a good sinf gives but for the rare argument near a rounding edge.

#include <cmath>

namespace engine {

inline float portableSin(float x) {
  constexpr double kPi = 3.14159265358979311600e+00;      // the double nearest pi
  constexpr double kPiRest = 1.22464679914735317720e-16;  // pi - kPi
  constexpr double kTwoPi = 2 * kPi, kTwoPiRest = 2 * kPiRest;
  const double d = x;
  // Into [-pi, pi] (two parts of 2 pi keep the remainder exact enough), then [-pi/2, pi/2].
  const double turns = std::nearbyint(d / kTwoPi);
  double r = (d - turns * kTwoPi) - turns * kTwoPiRest;
  if (r > kPi / 2) r = (kPi - r) + kPiRest;
  if (r < -kPi / 2) r = (-kPi - r) - kPiRest;
  // Taylor to r^23, by Horner in r^2: the next term is below 1e-20 on [-pi/2, pi/2].
  constexpr double kTerms[] = {-1.0 / 25852016738884976640000.0,  // -1/23!
                               1.0 / 51090942171709440000.0,
                               -1.0 / 121645100408832000.0,
                               1.0 / 355687428096000.0,
                               -1.0 / 1307674368000.0,
                               1.0 / 6227020800.0,
                               -1.0 / 39916800.0,
                               1.0 / 362880.0,
                               -1.0 / 5040.0,
                               1.0 / 120.0,
                               -1.0 / 6.0,
                               1.0};
  const double r2 = r * r;
  double sum = 0;
  for (double term : kTerms) sum = sum * r2 + term;
  return static_cast<float>(r * sum);
}

}  // namespace engine
