// The game's music: a cheerful menu tune and a driving battle theme, each a
// seamless eight-bar loop written in the sequencer's text (synth_sequencer.h).

#include "art/sound_instruments.h"
#include "art/sound_recipes.h"

namespace art::sounds {

using namespace art::synth;

namespace {

// Menu: C major, 112 beats a minute, C | Am | F | G | C | Em | F | G.
Song menuSong() {
  // Each bar adds up to 16 steps when a token without a number counts as one: the first lead bar
  // is 3+1+4+2+2+4. All four tracks hold eight such bars, so a note made longer needs another in
  // its bar made shorter to keep the tracks level.
  Song s;
  s.beatsPerMinute = 112;
  s.tracks.push_back({"menu lead", leadInstrument(false),
                      "| E5:3 G5:1 C6:4 B5:2 G5:2 E5:4 "
                      "| A5:3 G5:1 E5:2 C5:2 D5:4 E5:4 "
                      "| F5:3 E5:1 D5:2 C5:2 A4:4 C5:2 D5:2 "
                      "| D5:6 B4:2 G4:4 .:4 "
                      "| E5:3 G5:1 C6:4 D6:2 C6:2 G5:4 "
                      "| B5:3 A5:1 G5:2 E5:2 G5:4 B5:4 "
                      "| A5:3 G5:1 F5:2 A5:2 C6:4 A5:2 F5:2 "
                      "| G5:4 F5:2 D5:2 B4:4 D5:2 .:2 |"});
  // The +n parts are semitones above the named note: C4+4+7 is C, E, G. Inversions keep
  // neighbouring chords close together, so F is A3+3+8 (A, C, F) and E minor is B3+5+8 (B, E, G).
  s.tracks.push_back({"menu chords", chordInstrument(),
                      "| .:2 C4+4+7:2 .:2 C4+4+7:2 .:2 C4+4+7:2 .:2 C4+4+7:2 "
                      "| .:2 A3+3+7:2 .:2 A3+3+7:2 .:2 A3+3+7:2 .:2 A3+3+7:2 "
                      "| .:2 A3+3+8:2 .:2 A3+3+8:2 .:2 A3+3+8:2 .:2 A3+3+8:2 "
                      "| .:2 B3+3+8:2 .:2 B3+3+8:2 .:2 B3+3+8:2 .:2 B3+3+8:2 "
                      "| .:2 C4+4+7:2 .:2 C4+4+7:2 .:2 C4+4+7:2 .:2 C4+4+7:2 "
                      "| .:2 B3+5+8:2 .:2 B3+5+8:2 .:2 B3+5+8:2 .:2 B3+5+8:2 "
                      "| .:2 A3+3+8:2 .:2 A3+3+8:2 .:2 A3+3+8:2 .:2 A3+3+8:2 "
                      "| .:2 B3+3+8:2 .:2 B3+3+8:2 .:2 B3+3+8:2 .:2 B3+3+8:2 |"});
  // Root, octave and fifth of the bar's chord, until the last half bar climbs G2, A2, B2, D3 to
  // lead back to the opening C3.
  s.tracks.push_back({"menu bass", triangleBass(),
                      "| C3:2 . C4 C3:2 G3:2 C3:2 . C4 G3:2 C4:2 "
                      "| A2:2 . A3 A2:2 E3:2 A2:2 . A3 E3:2 A3:2 "
                      "| F2:2 . F3 F2:2 C3:2 F2:2 . F3 C3:2 F3:2 "
                      "| G2:2 . G3 G2:2 D3:2 G2:2 . G3 D3:2 G3:2 "
                      "| C3:2 . C4 C3:2 G3:2 C3:2 . C4 G3:2 C4:2 "
                      "| E2:2 . E3 E2:2 B2:2 E2:2 . E3 B2:2 E3:2 "
                      "| F2:2 . F3 F2:2 C3:2 F2:2 . F3 C3:2 F3:2 "
                      "| G2:2 . G3 G2:2 D3:2 G2:2 A2:2 B2:2 D3:2 |"});
  // Opens with a bar line but has no closing one, so repeated copies join with a single bar line
  // between them.
  const char* beat = "| K . H . S . H . K . H K S . H H? ";
  std::string drums;
  for (int bar = 0; bar < 7; ++bar) drums += beat;
  // The fill is the eighth bar after seven plain ones, and supplies the closing bar line.
  drums += "| K . H . S . H . K . S S S? S S S |";
  s.tracks.push_back({"menu drums", drumKit(), drums});
  return s;
}

// Battle: D minor, 150 beats a minute, Dm | Dm | Bb | C | Dm | Dm | Bb | A.
Song battleSong() {
  Song s;
  s.beatsPerMinute = 150;
  s.tracks.push_back({"battle lead", leadInstrument(true),
                      "| D5:2 D5:1 F5:1 A5:2 D5:2 C6:2 A5:2 F5:2 G5:2 "
                      "| A5:4 G5:2 F5:2 E5:2 F5:2 D5:4 "
                      "| D5:2 F5:1 Bb5:1 D6:4 C6:2 Bb5:2 A5:2 F5:2 "
                      "| G5:3 E5:1 C5:2 E5:2 G5:4 A5:2 Bb5:2 "
                      "| A5:2 A5:1 D6:1 C6:2 A5:2 F5:2 A5:2 D5:4 "
                      "| E5:2 F5:2 G5:2 A5:2 F5:2 E5:2 D5:4 "
                      "| Bb4:2 D5:2 F5:2 Bb5:2 A5:2 G5:2 F5:2 D5:2 "
                      "| E5:4 C#5:2 E5:2 A5:4 G5:2 E5:2 |"});
  // Every bar is grouped 3+3+2+3+3+2 steps. The last chord, C#4+3+8, is C#, E, A: an A major whose
  // C# leads back to the D minor at the start of the loop.
  s.tracks.push_back({"battle chords", chordInstrument(),
                      "| D4+3+7:3 D4+3+7:3 D4+3+7:2 D4+3+7:3 D4+3+7:3 D4+3+7:2 "
                      "| D4+3+7:3 D4+3+7:3 D4+3+7:2 D4+3+7:3 D4+3+7:3 D4+3+7:2 "
                      "| D4+3+8:3 D4+3+8:3 D4+3+8:2 D4+3+8:3 D4+3+8:3 D4+3+8:2 "
                      "| E4+3+8:3 E4+3+8:3 E4+3+8:2 E4+3+8:3 E4+3+8:3 E4+3+8:2 "
                      "| D4+3+7:3 D4+3+7:3 D4+3+7:2 D4+3+7:3 D4+3+7:3 D4+3+7:2 "
                      "| D4+3+7:3 D4+3+7:3 D4+3+7:2 D4+3+7:3 D4+3+7:3 D4+3+7:2 "
                      "| D4+3+8:3 D4+3+8:3 D4+3+8:2 D4+3+8:3 D4+3+8:3 D4+3+8:2 "
                      "| C#4+3+8:3 C#4+3+8:3 C#4+3+8:2 C#4+3+8:3 C#4+3+8:3 C#4+3+8:2 |"});
  // One figure for all eight bars, moved to each chord's root: the root with its octave, then the
  // fifth on the last two steps (D2, D3, A2 in the first bar).
  s.tracks.push_back({"battle bass", squareBass(),
                      "| D2:2 D2 D2 D3:2 D2:2 D2:2 D2 D2 D3:2 A2:2 "
                      "| D2:2 D2 D2 D3:2 D2:2 D2:2 D2 D2 D3:2 A2:2 "
                      "| Bb1:2 Bb1 Bb1 Bb2:2 Bb1:2 Bb1:2 Bb1 Bb1 Bb2:2 F2:2 "
                      "| C2:2 C2 C2 C3:2 C2:2 C2:2 C2 C2 C3:2 G2:2 "
                      "| D2:2 D2 D2 D3:2 D2:2 D2:2 D2 D2 D3:2 A2:2 "
                      "| D2:2 D2 D2 D3:2 D2:2 D2:2 D2 D2 D3:2 A2:2 "
                      "| Bb1:2 Bb1 Bb1 Bb2:2 Bb1:2 Bb1:2 Bb1 Bb1 Bb2:2 F2:2 "
                      "| A1:2 A1 A1 A2:2 A1:2 A1:2 A1 A1 A2:2 E2:2 |"});
  const char* beat = "| K . H K S . H K . K H . S . H H? ";
  std::string drums;
  for (int bar = 0; bar < 3; ++bar) drums += beat;
  // The plain beat with O in place of its closing hats, marking the half-way point; the bars add
  // up as 3 + 1 + 3 + 1 = 8.
  drums += "| K . H K S . H K . K H . S . O . ";
  for (int bar = 0; bar < 3; ++bar) drums += beat;
  drums += "| K . H K S . H K S S . S S S? S S |";
  s.tracks.push_back({"battle drums", drumKit(), drums});
  return s;
}

}  // namespace

std::vector<engine::SoundClip> musicSounds() {
  std::vector<engine::SoundClip> clips;
  // The -3 dB peak puts the loudest sample near 32767 × 0.708, about 23197. Without the DC
  // blocker, master() still subtracts the mean and fades both ends.
  clips.push_back(master("music.menu", std::move(renderSong(menuSong()).samples()), kMusicMastering));
  clips.push_back(master("music.battle", std::move(renderSong(battleSong()).samples()), kMusicMastering));
  // The battle's music channel plays the battle theme.
  engine::SoundClip channel = clips.back();
  // Renaming the copy leaves "music.battle" as it is and saves a second rendering. The copy has to
  // follow the battle theme's push directly, because back() is whichever clip came last.
  channel.name = "Music";
  clips.push_back(std::move(channel));
  return clips;
}

}  // namespace art::sounds
