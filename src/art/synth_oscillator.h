#pragma once
// The raw waveforms of the synthesiser, one sample at a time.
//
// Every waveform takes a phase in [0, 1) (one cycle) and returns a value in
// [-1, 1] with no DC: the pulse wave's high and low levels are chosen so that
// a whole cycle averages to zero at any duty cycle. The pulse's two edges are
// smoothed with PolyBLEP corrections so that high notes do not alias harshly.
// The noise is a 15-bit linear feedback shift register, clocked at a chosen
// rate: its "long" mode hisses, its "short" mode repeats every 93 clocks and
// buzzes with a metallic pitch.

#include <cmath>
#include <cstdint>

namespace art::synth {

/// PolyBLEP residual for a rising step of height 2 at phase 0; `dt` is the
/// phase advance per sample and `invDt` its inverse.
inline float polyBlep(float t, float dt, float invDt) {
  if (t < dt) {
    t *= invDt;
    return t + t - t * t - 1.0f;
  }
  if (t > 1.0f - dt) {
    t = (t - 1.0f) * invDt;
    return t * t + t + t + 1.0f;
  }
  return 0.0f;
}

/// Pulse wave: high for the first `duty` of the cycle. The larger of its two
/// levels has magnitude 1. Set up once per duty, then sampled per phase.
class PulseShape {
 public:
  explicit PulseShape(float duty) : duty_(duty) {
    const float m = duty > 0.5f ? duty : 1.0f - duty;
    high_ = (1.0f - duty) / m;
    low_ = -duty / m;
    halfStep_ = 0.5f / m;  // each edge jumps by 1/m; the residual is for a jump of 2
  }

  float operator()(float phase, float dt, float invDt) const {
    float v = phase < duty_ ? high_ : low_;
    float fall = phase - duty_;
    if (fall < 0) fall += 1.0f;
    // Only samples next to an edge need a correction.
    if (phase < dt || phase > 1.0f - dt || fall < dt || fall > 1.0f - dt)
      v += halfStep_ * (polyBlep(phase, dt, invDt) - polyBlep(fall, dt, invDt));
    return v;
  }

 private:
  float duty_;
  float high_;
  float low_;
  float halfStep_;
};

inline float pulseWave(float phase, float dt, float duty) { return PulseShape(duty)(phase, dt, 1.0f / dt); }

/// Triangle wave: -1 at phase 0, +1 at phase 0.5.
inline float triangleWave(float phase) { return 1.0f - 4.0f * std::fabs(phase - 0.5f); }

/// Sine wave from a refined parabola (error below 0.1 %), 0 at phase 0.
inline float sineWave(float phase) {
  const float x = phase < 0.5f ? phase : phase - 1.0f;  // [-0.5, 0.5)
  const float y = 8.0f * x - 16.0f * x * std::fabs(x);
  return 0.225f * (y * std::fabs(y) - y) + y;
}

/// 15-bit noise register. Each clock shifts it right by one and feeds back the
/// exclusive or of bit 0 with bit 1 (long mode) or bit 6 (short mode).
class Lfsr {
 public:
  explicit Lfsr(std::uint16_t seed = 1, bool shortMode = false)
      : state_(static_cast<std::uint16_t>(seed & 0x7fff)), tap_(shortMode ? 6 : 1) {
    if (state_ == 0) state_ = 1;  // an all-zero register would stay silent forever
  }

  void clock() {
    const unsigned bit = (state_ ^ (state_ >> tap_)) & 1u;
    state_ = static_cast<std::uint16_t>((state_ >> 1) | (bit << 14));
  }

  /// The current output: +1 or -1.
  float value() const { return (state_ & 1u) ? 1.0f : -1.0f; }

  std::uint16_t state() const { return state_; }

 private:
  std::uint16_t state_;
  unsigned tap_;
};

}  // namespace art::synth
