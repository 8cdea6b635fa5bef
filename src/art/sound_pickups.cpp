// Power-ups and extra lives: bright, tuneful cues that stand out from the
// noisy combat sounds.

#include "art/sound_recipes.h"
#include "art/synth_mix.h"
#include "art/synth_note.h"

namespace art::sounds {

using namespace art::synth;

namespace {

float hz(const char* note) { return static_cast<float>(noteFrequency(note)); }

// A plucky pulse note with a soft top, the lead voice of the jingles.
Tone pluck(const char* note, float gate, float volume = 0.5f) {
  return Tone{.wave = Wave::Pulse,
              .frequency = hz(note),
              .duty = 0.25f,
              .lowPass = 8000,
              .volume = volume,
              .envelope = {.attack = 0.002f, .decay = 0.05f, .sustain = 0.7f, .release = 0.03f},
              .gate = gate};
}

// One more life: a rising fanfare that lands on a held, vibrating top note
// over a triangle root.
engine::SoundClip life() {
  Mix m;
  const char* run[] = {"G5", "C6", "E6"};
  double at = 0.0;
  for (const char* n : run) {
    m.add(pluck(n, 0.05f), at);
    at += 0.065;
  }
  Tone top = pluck("G6", 0.3f, 0.5f);
  top.vibratoDepth = 0.25f;
  top.vibratoRate = 7.0f;
  top.vibratoDelay = 0.08f;
  top.envelope.release = 0.18f;
  m.add(top, at);
  Tone third = pluck("E6", 0.28f, 0.22f);
  third.duty = 0.125f;
  third.envelope.release = 0.16f;
  m.add(third, at + 0.01);
  m.add(Tone{.wave = Wave::Triangle,
             .frequency = hz("C5"),
             .volume = 0.45f,
             .envelope = {.attack = 0.004f, .decay = 0.1f, .sustain = 0.6f, .release = 0.15f},
             .gate = 0.3f},
        at);
  return master("life", std::move(m.samples()));
}

// A power-up collected: a quick arpeggio that sweeps up an octave, with a
// quieter echo an octave higher for shimmer.
engine::SoundClip star() {
  Mix m;
  Tone sweep{.wave = Wave::Pulse,
             .frequency = hz("C5"),
             .slideTo = hz("C6"),
             .slideTime = 0.32f,
             .duty = 0.125f,
             .dutyTo = 0.4f,
             .arpeggio = {0, 4, 7, 12},
             .arpeggioSteps = 4,
             .arpeggioRate = 38.0f,
             .lowPass = 9000,
             .volume = 0.5f,
             .envelope = {.attack = 0.003f, .decay = 0.1f, .sustain = 0.75f, .release = 0.16f},
             .gate = 0.34f};
  m.add(sweep, 0.0);
  Tone echo = sweep;
  echo.frequency *= 2.0f;
  echo.slideTo *= 2.0f;
  echo.duty = 0.5f;
  echo.dutyTo = -1.0f;
  echo.volume = 0.2f;
  m.add(echo, 0.045);
  return master("star", std::move(m.samples()));
}

// A power-up appears on the field: two upward chirps and a ringing ping,
// an alert rather than a reward.
engine::SoundClip powerup() {
  Mix m;
  const Tone chirp{.wave = Wave::Pulse,
                   .frequency = hz("E5"),
                   .slideTo = hz("E6"),
                   .slideTime = 0.07f,
                   .duty = 0.5f,
                   .lowPass = 7000,
                   .volume = 0.45f,
                   .envelope = {.attack = 0.002f, .release = 0.03f},
                   .gate = 0.07f};
  m.add(chirp, 0.0);
  m.add(chirp, 0.11);
  m.add(Tone{.wave = Wave::Triangle,
             .frequency = hz("B6"),
             .volume = 0.6f,
             .envelope = {.attack = 0.002f, .release = 0.25f, .curved = true},
             .gate = 0.01f},
        0.22);
  m.add(Tone{.wave = Wave::Pulse,
             .frequency = hz("E6"),
             .duty = 0.125f,
             .volume = 0.2f,
             .envelope = {.attack = 0.002f, .release = 0.22f, .curved = true},
             .gate = 0.01f},
        0.22);
  return master("powerup", std::move(m.samples()));
}

// The pause cue: a soft two-note chime falling a fifth.
engine::SoundClip pause() {
  Mix m;
  const char* notes[] = {"B5", "E5"};
  double at = 0.0;
  for (const char* n : notes) {
    m.add(Tone{.wave = Wave::Triangle,
               .frequency = hz(n),
               .volume = 0.6f,
               .envelope = {.attack = 0.003f, .release = 0.22f, .curved = true},
               .gate = 0.03f},
          at);
    m.add(Tone{.wave = Wave::Pulse,
               .frequency = hz(n),
               .duty = 0.25f,
               .lowPass = 3000,
               .volume = 0.2f,
               .envelope = {.attack = 0.003f, .release = 0.16f, .curved = true},
               .gate = 0.02f},
          at);
    at += 0.12;
  }
  return master("pause", std::move(m.samples()));
}

}  // namespace

std::vector<engine::SoundClip> pickupSounds() {
  std::vector<engine::SoundClip> clips;
  clips.push_back(life());
  clips.push_back(star());
  clips.push_back(powerup());
  clips.push_back(pause());
  return clips;
}

}  // namespace art::sounds
