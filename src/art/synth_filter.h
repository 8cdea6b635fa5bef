#pragma once
// Three small filters: a one-pole low-pass that softens a voice, a steep band
// limit (a fourth-order Butterworth low-pass) that keeps a voice's edges from
// reaching up to the Nyquist frequency, and a DC blocker (one-pole high-pass at
// a few hertz) that keeps a mix centred on zero.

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

/// Fourth-order Butterworth low-pass: two second-order sections (24 dB an
/// octave above the cutoff, flat below it). A cutoff of 0 or at the Nyquist
/// frequency or above passes everything.
class BandLimit {
 public:
  BandLimit() = default;
  BandLimit(float hz, float sampleRate) {
    if (hz <= 0 || hz >= 0.5f * sampleRate) return;
    on_ = true;
    // The two sections' Q of a fourth-order Butterworth response.
    const float qs[2] = {0.54119610f, 1.30656296f};
    const float w = kTwoPi * hz / sampleRate;
    const float cw = std::cos(w), sw = std::sin(w);
    for (int k = 0; k < 2; ++k) {
      const float alpha = sw / (2.0f * qs[k]);
      const float a0 = 1.0f + alpha;
      Section& s = sections_[k];
      s.b0 = (1.0f - cw) * 0.5f / a0;
      s.b1 = (1.0f - cw) / a0;
      s.b2 = s.b0;
      s.a1 = -2.0f * cw / a0;
      s.a2 = (1.0f - alpha) / a0;
    }
  }
  bool on() const { return on_; }
  float process(float x) {
    for (Section& s : sections_) {
      // Transposed direct form II.
      const float y = s.b0 * x + s.z1;
      s.z1 = s.b1 * x - s.a1 * y + s.z2;
      s.z2 = s.b2 * x - s.a2 * y;
      x = y;
    }
    return x;
  }

 private:
  struct Section {
    float b0 = 1, b1 = 0, b2 = 0, a1 = 0, a2 = 0;
    float z1 = 0, z2 = 0;
  };
  Section sections_[2];
  bool on_ = false;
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
