#pragma once
// A mono mix in floating point, and the mastering step that turns it into a
// clip: DC removal (an optional DC blocker, then the remaining mean), short
// fades at both ends, peak normalisation and rounding to 16 bits.

#include <cstddef>
#include <string>
#include <vector>

#include "art/synth_tone.h"
#include "engine/platform/sound_clip.h"

namespace art::synth {

/// Samples for a time in seconds, rounded to the nearest sample.
std::size_t samplesFor(double seconds);

class Mix {
 public:
  Mix() = default;
  /// A mix of a fixed length; tones that run past the end are cut there.
  explicit Mix(double seconds) : Mix(fixedSamples(samplesFor(seconds))) {}
  /// A mix of a fixed length in samples.
  static Mix fixedSamples(std::size_t count) {
    Mix m;
    m.samples_.assign(count, 0.0f);
    m.fixed_ = true;
    return m;
  }

  /// Adds a tone starting `at` seconds in. A mix without a fixed length grows
  /// to hold the whole tone.
  void add(const Tone& tone, double at);
  /// Adds a tone starting at a sample.
  void addAt(const Tone& tone, std::size_t at);
  /// Adds a tone starting at a sample, cut (with a short fade) after `room`
  /// samples when it would ring longer.
  void addCut(const Tone& tone, std::size_t at, std::size_t room);
  /// Adds rendered samples starting at a sample.
  void addAt(const std::vector<float>& samples, std::size_t at);
  /// Adds another mix, scaled, starting `at` seconds in.
  void add(const Mix& other, double at, float gain = 1.0f);

  std::vector<float>& samples() { return samples_; }
  const std::vector<float>& samples() const { return samples_; }
  double seconds() const { return static_cast<double>(samples_.size()) / kSampleRate; }

 private:
  void reach(std::size_t size);
  std::vector<float> samples_;
  bool fixed_ = false;
};

struct Mastering {
  float peakDb = -1.0f;    // peak level after normalisation, dB below full scale
  float fadeIn = 0.002f;   // seconds
  float fadeOut = 0.004f;  // seconds
  float dcCutoff = 10.0f;  // Hz of the DC blocker; 0 leaves it out (for long mixes
                           // of DC-free voices, where it would cost most)
};

/// Masters a mix into a named clip. A silent mix gives a silent clip.
engine::SoundClip master(std::string name, std::vector<float> mix, const Mastering& how = {});

}  // namespace art::synth
