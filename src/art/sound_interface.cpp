// Menu and options-screen sounds: the button click and the two volume samples.

#include "art/sound_instruments.h"
#include "art/sound_recipes.h"
#include "art/synth_note.h"

namespace art::sounds {

using namespace art::synth;

namespace {

float hz(const char* note) { return static_cast<float>(noteFrequency(note)); }

// A short, dry tick for buttons and toggles.
engine::SoundClip click() {
  Mix m(0.05);
  m.add(Tone{.wave = Wave::Pulse,
             .frequency = 2100,
             .slideTo = 1500,
             .slideTime = 0.02f,
             .duty = 0.5f,
             .lowPass = 7000,
             .volume = 0.6f,
             .envelope = {.attack = 0.001f, .release = 0.03f, .curved = true},
             .gate = 0.004f},
        0.0);
  m.add(Tone{.wave = Wave::Noise,
             .frequency = 32000,
             .seed = 0x3a9,
             .volume = 0.3f,
             .envelope = {.attack = 0.001f, .release = 0.008f, .curved = true},
             .gate = 0.001f},
        0.0);
  return master("click", std::move(m.samples()));
}

// Played while the effects slider moves: a friendly rising "blip-bloop" at
// the loudness of the battle effects.
engine::SoundClip effectsSample() {
  Mix m;
  m.add(Tone{.wave = Wave::Pulse,
             .frequency = hz("A5"),
             .duty = 0.25f,
             .lowPass = 8000,
             .volume = 0.5f,
             .envelope = {.attack = 0.002f, .release = 0.04f},
             .gate = 0.05f},
        0.0);
  m.add(Tone{.wave = Wave::Pulse,
             .frequency = hz("E6"),
             .slideTo = hz("E6") * 1.02f,
             .duty = 0.25f,
             .lowPass = 8000,
             .volume = 0.5f,
             .envelope = {.attack = 0.002f, .release = 0.16f, .curved = true},
             .gate = 0.06f},
        0.09);
  m.add(Tone{.wave = Wave::Triangle,
             .frequency = hz("A4"),
             .volume = 0.4f,
             .envelope = {.attack = 0.003f, .release = 0.16f, .curved = true},
             .gate = 0.05f},
        0.09);
  return master("sample.sound", std::move(m.samples()));
}

// Played while the music slider moves: a two-bar phrase in G with the
// instruments of the game's music, ending on the tonic.
engine::SoundClip musicSample() {
  Song s;
  s.beatsPerMinute = 140;
  s.tracks.push_back(
      {"sample lead", leadInstrument(false), "| G5:2 B5:2 D6:2 B5:2 C6:3 A5:1 F#5:4 | G5:4 D5:2 G5:2 G5:6 .:2 |"});
  s.tracks.push_back({"sample chords", chordInstrument(),
                      "| .:2 B3+3+8:2 .:2 B3+3+8:2 .:2 A3+5+9:2 .:2 A3+5+9:2 | .:2 B3+3+8:2 B3+3+8:6 .:6 |"});
  s.tracks.push_back(
      {"sample bass", triangleBass(), "| G2:2 . G3 D3:2 G2:2 D2:2 . D3 A2:2 D3:2 | G2:4 D3:2 G2:2 G2:6 .:2 |"});
  s.tracks.push_back({"sample drums", drumKit(), "| K . H . S . H . K . H K S . S S | K . . . O . . . .:8 |"});
  return master("sample.music", std::move(renderSong(s).samples()), kMusicMastering);
}

}  // namespace

std::vector<engine::SoundClip> interfaceSounds() {
  std::vector<engine::SoundClip> clips;
  clips.push_back(click());
  clips.push_back(effectsSample());
  clips.push_back(musicSample());
  return clips;
}

}  // namespace art::sounds
