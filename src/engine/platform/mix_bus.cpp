#include "engine/platform/mix_bus.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

constexpr float kRampStep = 1.0f / MixBus::kRampFrames;
constexpr float kFromInt = 1.0f / 32768.0f;

// One step of a gain gliding to `target` by at most `step`.
float glide(float gain, float target, float step) {
  if (gain < target) return std::min(target, gain + step);
  return std::max(target, gain - step);
}

}  // namespace

MixBus::MixBus(Settings settings) : settings_(settings) {
  allowed_.fill(1.0f);
  // The limiter recovers exponentially: to within 1/e of full gain in releaseSeconds.
  release_ = 1.0f - std::exp(-1.0f / (std::max(settings_.releaseSeconds, 0.001f) * kSampleRate));
}

MixBus::Voice& MixBus::voice(int index) {
  const std::size_t i = static_cast<std::size_t>(std::max(index, 0));
  if (i >= voices_.size()) voices_.resize(i + 1);
  return voices_[i];
}

void MixBus::begin(Voice& v, Samples samples, float volume, bool loop) {
  v = Voice{};
  v.samples = std::move(samples);
  v.volume = v.gain = volume;  // clips start from silence: no glide needed
  v.loop = loop;
  v.active = v.samples && !v.samples->empty();
}

void MixBus::start(int index, Samples samples, float volume, bool loop) {
  Voice& v = voice(index);
  volume = std::clamp(volume, 0.0f, 1.0f);
  if (v.active && v.gain > 0) {
    // Fade out what sounds first; the new start follows right after the ramp.
    v.next = std::move(samples);
    v.nextVolume = volume;
    v.nextLoop = loop;
    v.ending = true;
    return;
  }
  begin(v, std::move(samples), volume, loop);
}

void MixBus::setVolume(int index, float volume) {
  Voice& v = voice(index);
  volume = std::clamp(volume, 0.0f, 1.0f);
  if (v.next)
    v.nextVolume = volume;
  else
    v.volume = volume;
}

void MixBus::pause(int index) { voice(index).paused = true; }

void MixBus::resume(int index) { voice(index).paused = false; }

void MixBus::halt(int index) {
  Voice& v = voice(index);
  v.next = nullptr;
  if (v.active && v.gain > 0)
    v.ending = true;  // faded out, then ended by mixVoice
  else
    v = Voice{};
}

void MixBus::setMaster(float volume) { master_ = std::clamp(volume, 0.0f, 1.0f); }

bool MixBus::sounding(int index) const {
  if (index < 0 || static_cast<std::size_t>(index) >= voices_.size()) return false;
  return voices_[static_cast<std::size_t>(index)].active;
}

void MixBus::mixVoice(Voice& v, float* sum, int frames) {
  int i = 0;
  while (i < frames && v.active) {
    // A voice that ends, restarts or pauses glides to silence first.
    const float target = v.ending || v.paused ? 0.0f : v.volume;
    if (v.gain == 0 && target == 0) {
      if (v.paused && !v.ending) return;  // holds its place
      if (v.next) {
        Samples next = std::move(v.next);
        begin(v, std::move(next), v.nextVolume, v.nextLoop);
      } else if (v.ending) {
        v = Voice{};
      } else {
        // Turned down to 0 and still running: it keeps its place in time.
        if (++v.position >= v.samples->size()) {
          if (!v.loop) v = Voice{};
          v.position = 0;
        }
        ++i;
      }
      continue;
    }
    v.gain = glide(v.gain, target, kRampStep);
    const std::vector<std::int16_t>& pcm = *v.samples;
    sum[i++] += static_cast<float>(pcm[v.position]) * kFromInt * v.gain;
    if (++v.position >= pcm.size()) {
      if (v.loop) {
        v.position = 0;
      } else if (v.next) {
        Samples next = std::move(v.next);
        begin(v, std::move(next), v.nextVolume, v.nextLoop);
      } else {
        v = Voice{};
      }
    }
  }
}

void MixBus::render(std::int16_t* out, int frames, int channels) {
  if (frames <= 0) return;
  sum_.assign(static_cast<std::size_t>(frames), 0.0f);
  for (Voice& v : voices_)
    if (v.active) mixVoice(v, sum_.data(), frames);

  const float ceiling = settings_.ceiling;
  const float headroom = settings_.headroom;
  std::int16_t* o = out;
  for (int i = 0; i < frames; ++i) {
    masterGain_ = glide(masterGain_, master_, kRampStep);
    const float x = sum_[static_cast<std::size_t>(i)] * headroom * masterGain_;
    // A look-ahead peak limiter: each sample waits kLookAhead frames in a ring while the gain
    // glides down towards what the loudest sample in the ring allows, so it has come down by the
    // time that sample leaves; it then recovers slowly. The gain of the sample leaving is never
    // above what keeps it at the ceiling, so no sample ever passes it.
    const float level = std::fabs(x);
    const std::size_t slot = static_cast<std::size_t>(ringAt_);
    ring_[slot] = x;
    allowed_[slot] = level > ceiling ? ceiling / level : 1.0f;
    ringAt_ = (ringAt_ + 1) % kLookAhead;
    const float floor = *std::min_element(allowed_.begin(), allowed_.end());
    if (floor < limiterGain_)
      limiterGain_ -= (limiterGain_ - floor) * (4.0f / kLookAhead);
    else
      limiterGain_ += (1.0f - limiterGain_) * release_;
    const std::size_t leaving = static_cast<std::size_t>(ringAt_);  // the oldest sample
    const float gain = std::min(limiterGain_, allowed_[leaving]);
    const float y = std::clamp(ring_[leaving] * gain, -ceiling, ceiling);
    const auto s = static_cast<std::int16_t>(std::lround(y * 32767.0f));
    for (int c = 0; c < channels; ++c) *o++ = s;
  }
}

}  // namespace engine
