#pragma once
// The energy of a signal in a band of frequencies, from an averaged, windowed FFT: for tests that
// look at where a sound's energy lies.

#include <cmath>
#include <complex>
#include <cstddef>
#include <cstdint>
#include <numbers>
#include <vector>

namespace testing_support {

inline void fft(std::vector<std::complex<double>>& a) {
  const std::size_t n = a.size();
  for (std::size_t i = 1, j = 0; i < n; ++i) {
    std::size_t bit = n >> 1;
    for (; j & bit; bit >>= 1) j ^= bit;
    j ^= bit;
    if (i < j) std::swap(a[i], a[j]);
  }
  for (std::size_t len = 2; len <= n; len <<= 1) {
    const double angle = -2 * std::numbers::pi / static_cast<double>(len);
    const std::complex<double> step(std::cos(angle), std::sin(angle));
    for (std::size_t i = 0; i < n; i += len) {
      std::complex<double> w(1);
      for (std::size_t k = 0; k < len / 2; ++k) {
        const std::complex<double> u = a[i + k], v = a[i + k + len / 2] * w;
        a[i + k] = u + v;
        a[i + k + len / 2] = u - v;
        w *= step;
      }
    }
  }
}

/// Sum of the power in [fromHz, toHz) over Hann-windowed frames of 4096 samples at 44.1 kHz,
/// half overlapping; the signal as floats of full scale 1.
template <typename Sample>
double bandEnergy(const std::vector<Sample>& x, double fromHz, double toHz, double scale = 1.0) {
  constexpr std::size_t kFrame = 4096;
  constexpr double kRate = 44100;
  double sum = 0;
  std::vector<std::complex<double>> a(kFrame);
  for (std::size_t start = 0; start + kFrame <= x.size(); start += kFrame / 2) {
    for (std::size_t i = 0; i < kFrame; ++i) {
      const double w = 0.5 - 0.5 * std::cos(2 * std::numbers::pi * static_cast<double>(i) / kFrame);
      a[i] = static_cast<double>(x[start + i]) * scale * w;
    }
    fft(a);
    for (std::size_t i = 0; i < kFrame / 2; ++i) {
      const double f = static_cast<double>(i) * kRate / kFrame;
      if (f >= fromHz && f < toHz) sum += std::norm(a[i]);
    }
  }
  return sum;
}

}  // namespace testing_support
