#pragma once
// One voice playing one note: a waveform, its pitch movement, a low-pass, a
// band limit and an envelope. Every sound of the game is a mix of these.
//
// Pitch: the tone starts at `frequency` and, when `slideTo` is set, glides to
// it along a straight line in pitch (exponential in Hz) over `slideTime`
// seconds (the whole tone when 0), then holds it. On top of that come an
// arpeggio (semitone offsets cycled at `arpeggioRate` steps a second, the
// classic chip "chord") and a vibrato that starts after `vibratoDelay`.
// For noise, `frequency` is the clock rate of the noise register: high rates
// hiss, low rates rumble.
//
// Rendering works in chunks of at most 64 samples: the envelope, pitch,
// duty and filter cutoff are worked out at the chunk ends and stepped
// linearly (pitch geometrically) inside, so no sample pays for an exp or a
// sin and the inner loops stay short.

#include <array>
#include <cstddef>
#include <cstdint>
#include <limits>

#include "art/synth_envelope.h"

namespace art::synth {

inline constexpr int kSampleRate = 44100;

enum class Wave { Pulse, Triangle, Sine, Noise };

/// The band limits of the voices with hard edges: a square's harmonics and a fast noise clock
/// reach the Nyquist frequency, which sounds harsh and aliases on resampling devices.
inline constexpr float kPulseBandLimit = 9000.0f;
inline constexpr float kNoiseBandLimit = 10000.0f;

struct Tone {
  Wave wave = Wave::Pulse;
  float frequency = 440.0f;  // Hz; noise: register clocks per second
  float slideTo = 0.0f;      // Hz; 0 keeps the pitch
  float slideTime = 0.0f;    // seconds; 0 slides over the whole tone

  float duty = 0.5f;     // pulse: fraction of the cycle spent high
  float dutyTo = -1.0f;  // pulse: duty reached at the end; below 0 keeps `duty`

  std::array<float, 4> arpeggio{};  // semitone offsets, the first `arpeggioSteps` used
  int arpeggioSteps = 0;
  float arpeggioRate = 50.0f;  // arpeggio steps per second

  float vibratoDepth = 0.0f;  // semitones either side
  float vibratoRate = 6.0f;   // Hz
  float vibratoDelay = 0.0f;  // seconds before the vibrato sets in

  bool metallic = false;   // noise: short register mode
  std::uint16_t seed = 1;  // noise: starting register

  float lowPass = 0.0f;     // cutoff Hz at the start; 0 = no filter
  float lowPassTo = -1.0f;  // cutoff Hz at the end; below 0 keeps `lowPass`
  /// Hz of the steep band limit after the low-pass (BandLimit); below 0 takes the wave's own
  /// (kPulseBandLimit, kNoiseBandLimit; none for triangle and sine), 0 leaves it out.
  float bandLimit = -1.0f;

  float volume = 1.0f;
  Envelope envelope;
  float gate = 0.1f;  // seconds the key is held before the release

  /// Seconds from the start to the end of the release.
  float length() const { return envelope.length(gate); }
  /// Whole samples from the start to the end of the release.
  std::size_t sampleCount() const;
};

/// Adds the tone into out[0 .. count). Stops at the end of the tone or at
/// `count`, whichever comes first. When `cutAt` (seconds) falls before the end
/// of the tone, the tone is faded out over the last kCutFade seconds before
/// `cutAt` and stops there.
inline constexpr float kCutFade = 0.004f;
void renderTone(const Tone& tone, float* out, std::size_t count, float cutAt = std::numeric_limits<float>::infinity());

}  // namespace art::synth
