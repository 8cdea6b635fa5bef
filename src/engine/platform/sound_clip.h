#pragma once
// A sound in memory: mono, signed 16-bit samples at kSampleRate.
// The game's sounds and music are synthesised into these when first needed.

#include <cstdint>
#include <string>
#include <vector>

namespace engine {

struct SoundClip {
  static constexpr int kSampleRate = 44100;
  std::string name;
  std::vector<std::int16_t> samples;

  double seconds() const { return static_cast<double>(samples.size()) / kSampleRate; }
};

}  // namespace engine
