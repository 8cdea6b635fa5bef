/*
 * Describes instruments as data for the synthesiser: each function fills a fresh Instrument and
 * returns it by value. The lead, chord and bass instruments set one voice and leave out its
 * frequency and gate, which belong to a note and not to the instrument. The drum kit instead fills
 * a list of labelled hits, whose tones carry their own frequency and gate.
 */
#include "art/sound_instruments.h"

namespace art::sounds {

using namespace art::synth;

Instrument leadInstrument(bool bright) {
  Instrument i;
  // The vibrato delay of 0.16 s is longer than attack plus decay, 0.124 s, so a note settles
  // before it wavers and short notes stay straight. The bright form sweeps the pulse width from
  // 0.18 to 0.42; the plain one starts at 0.25 and is given no valid width to sweep to.
  i.voice = Tone{.wave = Wave::Pulse,
                 .duty = bright ? 0.18f : 0.25f,
                 .dutyTo = bright ? 0.42f : -1.0f,
                 .vibratoDepth = 0.13f,
                 .vibratoRate = 5.5f,
                 .vibratoDelay = 0.16f,
                 .lowPass = 6500,
                 .volume = 0.4f,
                 .envelope = {.attack = 0.004f, .decay = 0.12f, .sustain = 0.6f, .release = 0.05f}};
  return i;
}

Instrument chordInstrument() {
  Instrument i;
  // The fast arpeggio lets a single voice stand in for a chord by running through its notes.
  i.voice = Tone{.wave = Wave::Pulse,
                 .duty = 0.125f,
                 .arpeggioRate = 45.0f,
                 .lowPass = 3800,
                 .volume = 0.34f,
                 .envelope = {.attack = 0.002f, .decay = 0.08f, .sustain = 0.4f, .release = 0.03f}};
  return i;
}

Instrument triangleBass() {
  Instrument i;
  // A triangle wave has weak overtones, so it needs no low-pass here.
  i.voice = Tone{.wave = Wave::Triangle,
                 .volume = 0.33f,
                 .envelope = {.attack = 0.004f, .decay = 0.06f, .sustain = 0.85f, .release = 0.02f}};
  return i;
}

Instrument squareBass() {
  Instrument i;
  // A square wave is rich in overtones, so it is cut at 750 Hz and set quieter than the triangle
  // bass, 0.24 against 0.33.
  i.voice = Tone{.wave = Wave::Pulse,
                 .duty = 0.5f,
                 .lowPass = 750,
                 .volume = 0.24f,
                 .envelope = {.attack = 0.003f, .decay = 0.05f, .sustain = 0.7f, .release = 0.02f}};
  return i;
}

Instrument drumKit() {
  Instrument i;
  // A sine falling from 165 to 48 Hz gives the body; the very short noise burst adds the click of
  // the attack.
  i.hits.push_back({"K",
                    {Tone{.wave = Wave::Sine,
                          .frequency = 165,
                          .slideTo = 48,
                          .slideTime = 0.06f,
                          .volume = 0.65f,
                          .envelope = {.attack = 0.001f, .release = 0.15f, .curved = true},
                          .gate = 0.008f},
                     Tone{.wave = Wave::Noise,
                          .frequency = 9000,
                          .seed = 0x91,
                          .lowPass = 3000,
                          .volume = 0.2f,
                          .envelope = {.attack = 0.001f, .release = 0.012f, .curved = true},
                          .gate = 0.002f}}});
  // Here noise is the body, and the triangle under it fades in half the time.
  i.hits.push_back({"S",
                    {Tone{.wave = Wave::Noise,
                          .frequency = 13000,
                          .seed = 0x4c3,
                          .lowPass = 8000,
                          .volume = 0.42f,
                          .envelope = {.attack = 0.001f, .release = 0.12f, .curved = true},
                          .gate = 0.005f},
                     Tone{.wave = Wave::Triangle,
                          .frequency = 230,
                          .slideTo = 150,
                          .volume = 0.35f,
                          .envelope = {.attack = 0.001f, .release = 0.06f, .curved = true},
                          .gate = 0.004f}}});
  // No low-pass, which leaves the noise bright.
  i.hits.push_back({"H",
                    {Tone{.wave = Wave::Noise,
                          .frequency = 28000,
                          .seed = 0x2f1,
                          .volume = 0.15f,
                          .envelope = {.attack = 0.001f, .release = 0.03f, .curved = true},
                          .gate = 0.002f}}});
  // Almost the same noise as the hit before; the release of 0.17 s against 0.03 s is what sets
  // them apart.
  i.hits.push_back({"O",
                    {Tone{.wave = Wave::Noise,
                          .frequency = 26000,
                          .seed = 0x5e7,
                          .volume = 0.14f,
                          .envelope = {.attack = 0.001f, .release = 0.17f, .curved = true},
                          .gate = 0.004f}}});
  return i;
}

}  // namespace art::sounds
