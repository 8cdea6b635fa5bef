#include "art/synth_tone.h"

#include <algorithm>
#include <cmath>

#include "art/synth_filter.h"
#include "art/synth_oscillator.h"

namespace art::synth {

namespace {

constexpr std::size_t kChunk = 64;
constexpr float kRate = static_cast<float>(kSampleRate);
constexpr float kMaxNoiseStepsPerSample = 8.0f;
constexpr float kVibratoFadeIn = 0.1f;  // seconds for the vibrato to reach its depth

// What runs on from one chunk to the next.
struct VoiceState {
  float phase = 0.0f;
  float filtered = 0.0f;
  Lfsr noise;
  BandLimit limit;
};

// Settings that hold (or step evenly) for one chunk.
struct Chunk {
  float inc;       // phase advance per sample at the first sample
  float incRatio;  // factor applied to inc after every sample
  float level;     // envelope level at the first sample (before curving)
  float levelStep;
  float duty;
  float filterA;
};

template <Wave W, bool Filtered, bool Limited>
void fillChunk(float* out, std::size_t n, VoiceState& s, const Chunk& c, bool curved, float volume) {
  float phase = s.phase;
  float y = s.filtered;
  float inc = c.inc;
  float level = c.level;
  const float ratio = c.incRatio;
  const float a = c.filterA;
  const float keep = 1.0f - a;
  const PulseShape pulse(c.duty);
  const float invInc = 1.0f / inc;  // close enough over one chunk for the edge smoothing
  for (std::size_t i = 0; i < n; ++i) {
    float x;
    if constexpr (W == Wave::Pulse)
      x = pulse(phase, inc, invInc);
    else if constexpr (W == Wave::Triangle)
      x = triangleWave(phase);
    else if constexpr (W == Wave::Sine)
      x = sineWave(phase);
    else
      x = s.noise.value();
    phase += inc;
    if constexpr (W == Wave::Noise) {
      while (phase >= 1.0f) {
        phase -= 1.0f;
        s.noise.clock();
      }
    } else if (phase >= 1.0f) {
      phase -= 1.0f;
    }
    inc *= ratio;
    if constexpr (Filtered) {
      y = keep * y + a * x;  // one multiply-add on the chain from sample to sample
    } else {
      y = x;
    }
    float v = y;
    if constexpr (Limited) v = s.limit.process(y);
    const float g = curved ? level * level : level;
    out[i] += v * g * volume;
    level += c.levelStep;
  }
  s.phase = phase;
  s.filtered = y;
}

template <Wave W>
void fillChunk(float* out, std::size_t n, VoiceState& s, const Chunk& c, bool curved, float volume) {
  const bool limited = s.limit.on();
  if (c.filterA < 1.0f) {
    if (limited)
      fillChunk<W, true, true>(out, n, s, c, curved, volume);
    else
      fillChunk<W, true, false>(out, n, s, c, curved, volume);
  } else if (limited) {
    fillChunk<W, false, true>(out, n, s, c, curved, volume);
  } else {
    fillChunk<W, false, false>(out, n, s, c, curved, volume);
  }
}

// The band limit a tone plays through: its own, or its wave's. A voice whose own low-pass stays
// at a quarter of the limit or lower has left nothing up there to cut, and skips it.
float bandLimitOf(const Tone& t) {
  float hz = t.bandLimit;
  if (hz < 0) {
    hz = 0;
    if (t.wave == Wave::Pulse) hz = kPulseBandLimit;
    if (t.wave == Wave::Noise) hz = kNoiseBandLimit;
  }
  const float highestLowPass = std::max(t.lowPass, t.lowPassTo);
  if (t.lowPass > 0 && highestLowPass <= 0.25f * hz) return 0;
  return hz;
}

// Everything about the tone that is a function of time.
class ToneShape {
 public:
  ToneShape(const Tone& t, float cutAt) : tone_(t), cutAt_(cutAt) {
    length_ = t.length();
    baseLog_ = std::log2(std::max(t.frequency, 1.0f));
    slideLog_ = t.slideTo > 0 ? std::log2(t.slideTo) - baseLog_ : 0.0f;
    slideTime_ = t.slideTime > 0 ? t.slideTime : length_;
  }

  float length() const { return std::min(length_, cutAt_); }

  float level(float t) const {
    float e = tone_.envelope.linearLevel(t, tone_.gate);
    if (t > cutAt_ - kCutFade) e *= std::clamp((cutAt_ - t) / kCutFade, 0.0f, 1.0f);
    return e;
  }

  int arpeggioIndex(float t) const {
    if (tone_.arpeggioSteps <= 0) return -1;
    const int steps = std::min(tone_.arpeggioSteps, static_cast<int>(tone_.arpeggio.size()));
    return static_cast<int>(t * tone_.arpeggioRate) % steps;
  }

  // log2 of the frequency at time t with the arpeggio step `arp` (-1: none).
  float pitchLog(float t, int arp) const {
    float p = baseLog_;
    if (slideLog_ != 0.0f) p += slideLog_ * std::min(t / slideTime_, 1.0f);
    float semis = arp >= 0 ? tone_.arpeggio[static_cast<std::size_t>(arp)] : 0.0f;
    if (tone_.vibratoDepth > 0 && t > tone_.vibratoDelay) {
      const float since = t - tone_.vibratoDelay;
      const float depth = tone_.vibratoDepth * std::min(since / kVibratoFadeIn, 1.0f);
      semis += depth * std::sin(kTwoPi * tone_.vibratoRate * since);
    }
    return p + semis / 12.0f;
  }

  float duty(float t) const {
    if (tone_.dutyTo < 0) return tone_.duty;
    return tone_.duty + (tone_.dutyTo - tone_.duty) * std::min(t / length_, 1.0f);
  }

  float filterA(float t) const {
    if (tone_.lowPass <= 0) return 1.0f;
    float hz = tone_.lowPass;
    if (tone_.lowPassTo > 0) hz *= std::pow(tone_.lowPassTo / tone_.lowPass, std::min(t / length_, 1.0f));
    LowPass lp;
    lp.setCutoff(hz, kRate);
    return lp.coefficient();
  }

 private:
  const Tone& tone_;
  float cutAt_;
  float length_;
  float baseLog_;
  float slideLog_;
  float slideTime_;
};

// Whole samples needed to cover a time; a float rounding error of a
// thousandth of a sample does not add one.
std::size_t samplesToCover(float seconds) {
  const double n = std::ceil(static_cast<double>(seconds) * kSampleRate - 1e-3);
  return n > 0 ? static_cast<std::size_t>(n) : 0;
}

}  // namespace

std::size_t Tone::sampleCount() const { return samplesToCover(length()); }

void renderTone(const Tone& tone, float* out, std::size_t count, float cutAt) {
  const ToneShape shape(tone, cutAt);
  const std::size_t total = std::min(count, samplesToCover(shape.length()));
  if (total == 0) return;

  // Chunks never straddle a corner of the envelope, so the linear steps inside
  // a chunk follow it exactly.
  const Envelope& env = tone.envelope;
  const float gate = std::max(tone.gate, 0.0f);
  const float corners[] = {std::min(env.attackTime(), gate), std::min(env.attackTime() + env.decay, gate), gate,
                           cutAt - kCutFade};
  std::size_t cornerSamples[std::size(corners)];
  for (std::size_t k = 0; k < std::size(corners); ++k) {
    const float c = corners[k] > 0 ? corners[k] : 0.0f;
    cornerSamples[k] = c * kRate < static_cast<float>(total) ? static_cast<std::size_t>(std::lround(c * kRate)) : total;
  }

  // Each wave starts at the centre of its positive part (the middle of the
  // pulse's high part, the peak of the triangle and the sine), around which
  // it is symmetric: its running sum then swings evenly about zero, so a note
  // that stops part-way through a cycle leaves (almost) no DC behind.
  VoiceState state;
  state.noise = Lfsr(tone.seed, tone.metallic);
  state.limit = BandLimit(bandLimitOf(tone), kRate);
  switch (tone.wave) {
    case Wave::Pulse: state.phase = 0.5f * std::clamp(tone.duty, 0.02f, 0.98f); break;
    case Wave::Triangle: state.phase = 0.5f; break;
    case Wave::Sine: state.phase = 0.25f; break;
    case Wave::Noise: break;
  }
  const bool curved = env.curved;
  const float maxInc = tone.wave == Wave::Noise ? kMaxNoiseStepsPerSample : 0.5f;

  std::size_t i = 0;
  while (i < total) {
    std::size_t end = std::min(i + kChunk, total);
    for (std::size_t c : cornerSamples)
      if (c > i && c < end) end = c;
    const std::size_t n = end - i;
    const float t0 = static_cast<float>(i) / kRate;
    const float t1 = static_cast<float>(end) / kRate;
    const float mid = 0.5f * (t0 + t1);

    const int arp = shape.arpeggioIndex(t0);
    const float p0 = shape.pitchLog(t0, arp);
    const float p1 = shape.pitchLog(t1, arp);
    Chunk chunk;
    chunk.inc = std::min(std::exp2(p0) / kRate, maxInc);
    chunk.incRatio = std::exp2((p1 - p0) / static_cast<float>(n));
    if (chunk.inc * std::exp2(p1 - p0) > maxInc) chunk.incRatio = 1.0f;
    chunk.level = shape.level(t0);
    chunk.levelStep = (shape.level(t1) - chunk.level) / static_cast<float>(n);
    chunk.duty = std::clamp(shape.duty(mid), 0.02f, 0.98f);
    chunk.filterA = shape.filterA(mid);

    float* dst = out + i;
    switch (tone.wave) {
      case Wave::Pulse: fillChunk<Wave::Pulse>(dst, n, state, chunk, curved, tone.volume); break;
      case Wave::Triangle: fillChunk<Wave::Triangle>(dst, n, state, chunk, curved, tone.volume); break;
      case Wave::Sine: fillChunk<Wave::Sine>(dst, n, state, chunk, curved, tone.volume); break;
      case Wave::Noise: fillChunk<Wave::Noise>(dst, n, state, chunk, curved, tone.volume); break;
    }
    i = end;
  }
}

}  // namespace art::synth
