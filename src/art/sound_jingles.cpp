// The battle's turning points: a fanfare for a cleared wave and a falling
// lament for the end of the battle. Both are short melodies of pulse notes over
// a triangle bass, so they read as music against the noisy combat sounds.

#include "art/sound_recipes.h"
#include "art/synth_mix.h"
#include "art/synth_note.h"

namespace art::sounds {

using namespace art::synth;

namespace {

float hz(const char* note) { return static_cast<float>(noteFrequency(note)); }

Tone lead(const char* note, float gate, float volume) {
  return Tone{.wave = Wave::Pulse,
              .frequency = hz(note),
              .duty = 0.25f,
              .lowPass = 7000,
              .volume = volume,
              .envelope = {.attack = 0.003f, .decay = 0.06f, .sustain = 0.7f, .release = 0.05f},
              .gate = gate};
}

Tone bass(const char* note, float gate, float volume) {
  return Tone{.wave = Wave::Triangle,
              .frequency = hz(note),
              .volume = volume,
              .envelope = {.attack = 0.004f, .decay = 0.08f, .sustain = 0.8f, .release = 0.08f},
              .gate = gate};
}

// A wave cleared: a rising run to a held major chord with a shimmer on top,
// about a second and a half.
engine::SoundClip waveComplete() {
  Mix m;
  const char* run[] = {"C5", "E5", "G5", "C6"};
  double at = 0.0;
  for (const char* n : run) {
    m.add(lead(n, 0.07f, 0.45f), at);
    at += 0.09;
  }
  m.add(bass("C4", 0.3f, 0.4f), 0.0);
  // The held chord: root and fifth on pulses, the third an octave up, a slow vibrato on top.
  Tone top = lead("E6", 0.65f, 0.4f);
  top.vibratoDepth = 0.2f;
  top.vibratoRate = 6.0f;
  top.vibratoDelay = 0.15f;
  top.envelope.release = 0.4f;
  m.add(top, at);
  Tone fifth = lead("G5", 0.6f, 0.28f);
  fifth.duty = 0.125f;
  fifth.envelope.release = 0.35f;
  m.add(fifth, at + 0.01);
  Tone root = lead("C5", 0.6f, 0.25f);
  root.duty = 0.5f;
  root.lowPass = 3000;
  root.envelope.release = 0.35f;
  m.add(root, at + 0.02);
  m.add(bass("C3", 0.6f, 0.5f), at);
  m.add(Tone{.wave = Wave::Noise,
             .frequency = 20000,
             .seed = 0x3a9,
             .lowPass = 9000,
             .volume = 0.12f,
             .envelope = {.attack = 0.002f, .release = 0.25f, .curved = true},
             .gate = 0.01f},
        at);
  return master("waveComplete", std::move(m.samples()));
}

// The battle lost: after a beat of silence that lets the explosion through, a
// slow minor line falls to a low, wavering last note. It ends 2.75 s in,
// before the game-over screen stops the sound (3 s after the end).
engine::SoundClip gameOver() {
  Mix m;
  const struct {
    const char* note;
    const char* under;
    double at;
    float gate;
  } line[] = {
      {"G4", "C3", 0.35, 0.26f}, {"F4", "Ab2", 0.65, 0.26f}, {"Eb4", "G2", 0.95, 0.26f}, {"D4", "G2", 1.25, 0.26f}};
  for (const auto& n : line) {
    m.add(lead(n.note, n.gate, 0.45f), n.at);
    m.add(bass(n.under, n.gate, 0.45f), n.at);
  }
  Tone last = lead("C4", 0.8f, 0.45f);
  last.duty = 0.5f;
  last.lowPass = 3500;
  last.lowPassTo = 900;
  last.vibratoDepth = 0.35f;
  last.vibratoRate = 5.0f;
  last.vibratoDelay = 0.2f;
  last.envelope.release = 0.35f;
  m.add(last, 1.6);
  m.add(bass("C2", 0.8f, 0.55f), 1.6);
  return master("gameOver", std::move(m.samples()));
}

}  // namespace

std::vector<engine::SoundClip> jingleSounds() {
  std::vector<engine::SoundClip> clips;
  clips.push_back(waveComplete());
  clips.push_back(gameOver());
  return clips;
}

}  // namespace art::sounds
