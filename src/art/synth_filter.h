#pragma once
// Two tiny filters: a one-pole low-pass that softens a voice, and a DC blocker
// (one-pole high-pass at a few hertz) that keeps a mix centred on zero.

#include <cmath>

namespace art::synth {

inline constexpr float kTwoPi = 6.28318530718f;

/// One-pole low-pass: y += a (x - y). A cutoff of 0 (or above the Nyquist
/// frequency) leaves the signal unfiltered.
class LowPass {
 public:
  void setCutoff(float hz, float sampleRate) {
    if (hz <= 0 || hz >= 0.5f * sampleRate) {
      a_ = 1.0f;
      return;
    }
    a_ = 1.0f - std::exp(-kTwoPi * hz / sampleRate);
  }
  float process(float x) {
    y_ += a_ * (x - y_);
    return y_;
  }
  float coefficient() const { return a_; }

 private:
  float a_ = 1.0f;
  float y_ = 0.0f;
};

/// DC blocker: y[n] = x[n] - x[n-1] + r y[n-1].
class DcBlocker {
 public:
  DcBlocker(float cutoffHz, float sampleRate) : r_(1.0f - kTwoPi * cutoffHz / sampleRate) {}
  float process(float x) {
    const float y = x - x1_ + r_ * y1_;
    x1_ = x;
    y1_ = y;
    return y;
  }

 private:
  float r_;
  float x1_ = 0.0f;
  float y1_ = 0.0f;
};

}  // namespace art::synth
