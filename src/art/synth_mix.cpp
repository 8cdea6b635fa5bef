#include "art/synth_mix.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "art/synth_filter.h"

namespace art::synth {

std::size_t samplesFor(double seconds) {
  return seconds <= 0 ? 0 : static_cast<std::size_t>(std::llround(seconds * kSampleRate));
}

void Mix::reach(std::size_t size) {
  if (!fixed_ && samples_.size() < size) samples_.resize(size, 0.0f);
}

void Mix::add(const Tone& tone, double at) { addAt(tone, samplesFor(at)); }

void Mix::addAt(const Tone& tone, std::size_t start) {
  reach(start + tone.sampleCount());
  if (start >= samples_.size()) return;
  renderTone(tone, samples_.data() + start, samples_.size() - start);
}

void Mix::addCut(const Tone& tone, std::size_t at, std::size_t room) {
  reach(at + std::min(room, tone.sampleCount()));
  if (at >= samples_.size()) return;
  const std::size_t count = std::min(room, samples_.size() - at);
  renderTone(tone, samples_.data() + at, count, static_cast<float>(room) / kSampleRate);
}

void Mix::addAt(const std::vector<float>& samples, std::size_t start) {
  reach(start + samples.size());
  if (start >= samples_.size()) return;
  const std::size_t n = std::min(samples.size(), samples_.size() - start);
  float* dst = samples_.data() + start;
  for (std::size_t i = 0; i < n; ++i) dst[i] += samples[i];
}

void Mix::add(const Mix& other, double at, float gain) {
  const std::size_t start = samplesFor(at);
  reach(start + other.samples_.size());
  if (start >= samples_.size()) return;
  const std::size_t n = std::min(other.samples_.size(), samples_.size() - start);
  for (std::size_t i = 0; i < n; ++i) samples_[start + i] += gain * other.samples_[i];
}

namespace {

// Largest magnitude, kept in eight independent lanes so the loop is not one
// long chain of dependent comparisons.
float peakOf(const float* x, std::size_t n) {
  float lanes[8] = {};
  std::size_t i = 0;
  for (; i + 8 <= n; i += 8)
    for (std::size_t k = 0; k < 8; ++k) {
      const float a = std::fabs(x[i + k]);
      lanes[k] = a > lanes[k] ? a : lanes[k];
    }
  float peak = 0.0f;
  for (; i < n; ++i) peak = std::max(peak, std::fabs(x[i]));
  for (float l : lanes) peak = std::max(peak, l);
  return peak;
}

float meanOf(const float* x, std::size_t n) {
  if (n == 0) return 0.0f;
  double lanes[4] = {};
  std::size_t i = 0;
  for (; i + 4 <= n; i += 4)
    for (std::size_t k = 0; k < 4; ++k) lanes[k] += x[i + k];
  double sum = lanes[0] + lanes[1] + lanes[2] + lanes[3];
  for (; i < n; ++i) sum += x[i];
  return static_cast<float>(sum / static_cast<double>(n));
}

}  // namespace

engine::SoundClip master(std::string name, std::vector<float> mix, const Mastering& how) {
  const std::size_t n = mix.size();
  if (how.dcCutoff > 0) {
    DcBlocker dc(how.dcCutoff, static_cast<float>(kSampleRate));
    for (float& x : mix) x = dc.process(x);
  }
  // What offset is left (notes that start or stop part-way through a cycle
  // leave a little) is taken out as a whole before the ends are faded to 0.
  const float offset = meanOf(mix.data(), n);
  for (float& x : mix) x -= offset;
  // Raised-cosine fades: smooth at both of their ends.
  const auto fade = [&](std::size_t len, bool in) {
    len = std::min(len, n / 2);
    for (std::size_t i = 0; i < len; ++i) {
      const float w = 0.5f - 0.5f * std::cos(kTwoPi * 0.5f * static_cast<float>(i) / static_cast<float>(len));
      mix[in ? i : n - 1 - i] *= w;
    }
  };
  fade(samplesFor(how.fadeIn), true);
  fade(samplesFor(how.fadeOut), false);

  const float peak = peakOf(mix.data(), n);

  engine::SoundClip clip;
  clip.name = std::move(name);
  clip.samples.resize(n);
  if (peak <= 0.0f) return clip;
  const float target = 32767.0f * std::pow(10.0f, how.peakDb / 20.0f);
  const float scale = target / peak;
  std::int16_t* out = clip.samples.data();
  for (std::size_t i = 0; i < n; ++i) {
    // |v| <= target < 32767 after scaling; shifted to positive numbers, the
    // truncating conversion rounds to the nearest integer without a branch.
    const float v = mix[i] * scale;
    out[i] = static_cast<std::int16_t>(static_cast<int>(v + 32768.5f) - 32768);
  }
  return clip;
}

}  // namespace art::synth
