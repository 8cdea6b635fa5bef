// The player tank's engine: a driving rumble and an idle putter. Each clip is
// a whole number of engine beats, every beat dying away before the next, so
// the clip starts and ends in silence and sounds unbroken when it is played
// again (or looped) straight after its end.

#include "art/sound_recipes.h"
#include "art/synth_mix.h"

namespace art::sounds {

using namespace art::synth;

namespace {

// The hums run under everything else, all the time: mastered so that, at the engine loop's 0.9
// of the effects volume, they sit about 10 dB under the effects (the cannon's shot).
constexpr Mastering kHumMastering{.peakDb = -10.5f};

struct Beat {
  float pitch;      // Hz of the square thump
  float thumpCut;   // low-pass of the thump
  float noiseRate;  // clock of the exhaust noise
  float noiseCut;   // low-pass of the exhaust noise
  float gate;
  float release;
  bool clatter;  // a tread click halfway through the beat
};

Mix beats(const Beat& beat, int count, double period, const float* accents, int accentCount) {
  Mix m(period * count);
  std::uint16_t seed = 0x1b7;
  for (int i = 0; i < count; ++i) {
    const double at = period * i;
    const float accent = accents[i % accentCount];
    // A small, regular wobble in pitch keeps the beats from sounding cloned.
    const float wobble = 1.0f + 0.03f * static_cast<float>((i * 5) % 7 - 3) / 3.0f;
    m.add(Tone{.wave = Wave::Pulse,
               .frequency = beat.pitch * wobble,
               .slideTo = beat.pitch * wobble * 0.8f,
               .duty = 0.3f,
               .lowPass = beat.thumpCut,
               .volume = 0.9f * accent,
               .envelope = {.attack = 0.003f, .release = beat.release, .curved = true},
               .gate = beat.gate},
          at);
    m.add(Tone{.wave = Wave::Noise,
               .frequency = beat.noiseRate * wobble,
               .seed = seed,
               .lowPass = beat.noiseCut,
               .volume = 0.55f * accent,
               .envelope = {.attack = 0.004f, .release = beat.release * 0.8f, .curved = true},
               .gate = beat.gate},
          at);
    if (beat.clatter)
      m.add(Tone{.wave = Wave::Noise,
                 .frequency = 9000,
                 .metallic = true,
                 .seed = seed,
                 .lowPass = 4000,
                 .volume = 0.12f,
                 .envelope = {.attack = 0.001f, .release = 0.012f, .curved = true},
                 .gate = 0.002f},
            at + period * 0.5);
    seed = static_cast<std::uint16_t>(seed * 3 + 0x2c1);
  }
  return m;
}

// Driving: a fast, rough rumble with the rattle of the treads.
engine::SoundClip move() {
  const Beat beat{.pitch = 64,
                  .thumpCut = 600,
                  .noiseRate = 2400,
                  .noiseCut = 1500,
                  .gate = 0.012f,
                  .release = 0.036f,
                  .clatter = true};
  const float accents[] = {1.0f, 0.7f, 0.85f, 0.7f};
  Mix m = beats(beat, 16, 0.06, accents, 4);
  return master("move", std::move(m.samples()), kHumMastering);
}

// Standing: a slower, deeper putter.
engine::SoundClip stop() {
  const Beat beat{.pitch = 46,
                  .thumpCut = 480,
                  .noiseRate = 1300,
                  .noiseCut = 800,
                  .gate = 0.02f,
                  .release = 0.07f,
                  .clatter = false};
  const float accents[] = {1.0f, 0.75f};
  Mix m = beats(beat, 8, 0.12, accents, 2);
  return master("stop", std::move(m.samples()), kHumMastering);
}

}  // namespace

std::vector<engine::SoundClip> engineSounds() {
  std::vector<engine::SoundClip> clips;
  clips.push_back(move());
  clips.push_back(stop());
  return clips;
}

}  // namespace art::sounds
