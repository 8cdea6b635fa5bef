#pragma once
// A tiny music sequencer: tracks of notes written as text, played together
// as a loop.
//
// Time runs in steps; with the default four steps a beat a step is a
// sixteenth note. A track is a line of tokens separated by spaces:
//
//   C4  F#3  Bb2     a note, one step long (note names as in synth_note.h)
//   C4:4             the same note, four steps long
//   A3+3+7:8         an arpeggiated chord: A3 and the notes 3 and 7 semitones
//                    above, cycled at the instrument's arpeggio rate
//   .   .:4          a rest, one or four steps
//   K   S:2          a named hit of the track's instrument, e.g. a drum
//   G4?  H?          a soft note or hit, played at kSoftVolume
//   |                a bar line; each bar must hold exactly one bar of steps
//
// A note sounds for the steps it is written for: its key is let go one
// release time before its end, so it has died away when the next step starts
// and a track never overlaps itself. A hit keeps ringing through the rests
// after it, until its own tone ends, the next hit or note starts, or the track
// ends (then it is faded out quickly). Nothing rings past the end of the
// track, and every track starts from silence, so a song rendered as one loop
// repeats without a seam.
//
// Example, one bar of drums and bass:
//   drums: "K . H . S . H . K K H . S . H H?"
//   bass:  "C2:2 C3:2 .:2 C2:2 G2:4 G2:2 Bb2:2"

#include <stdexcept>
#include <string>
#include <vector>

#include "art/synth_mix.h"
#include "art/synth_tone.h"

namespace art::synth {

inline constexpr float kSoftVolume = 0.55f;

struct Hit {
  std::string name;          // the token that plays it
  std::vector<Tone> layers;  // played together as they are, at their own pitch and length
};

struct Instrument {
  /// The voice of the notes: everything but `frequency`, `arpeggio` and `gate`,
  /// which each note sets. A note's volume is this volume (times kSoftVolume
  /// for soft notes).
  Tone voice;
  std::vector<Hit> hits;
};

struct Track {
  std::string name;  // for error messages
  Instrument instrument;
  std::string notes;
};

struct Song {
  double beatsPerMinute = 120.0;
  int stepsPerBeat = 4;
  int beatsPerBar = 4;
  std::vector<Track> tracks;

  double stepSeconds() const { return 60.0 / (beatsPerMinute * stepsPerBeat); }
  int stepsPerBar() const { return stepsPerBeat * beatsPerBar; }
};

/// One sounding token of a track, in steps from the start of the track.
struct NoteEvent {
  int start = 0;
  int steps = 0;        // written length
  int room = 0;         // steps until the next sounding token or the track's end
  int hit = -1;         // index of a named hit of the instrument, or -1 for a note
  float volume = 1.0f;  // kSoftVolume for soft tokens
  Tone tone;            // a note's tone, frequency and arpeggio set; gate set later
};

/// Thrown for a track that cannot be read; the message names the track and the token.
class SongError : public std::invalid_argument {
 public:
  using std::invalid_argument::invalid_argument;
};

struct ParsedTrack {
  int steps = 0;  // whole length of the track
  std::vector<NoteEvent> events;
};

/// Reads a track's text. Throws SongError on an unknown token, a bad length or
/// a bar of the wrong length.
ParsedTrack parseTrack(const Track& track, int stepsPerBar);

/// Renders one pass of the song. Every track must have the same length in
/// steps (SongError otherwise); the mix is exactly that long.
Mix renderSong(const Song& song);

}  // namespace art::synth
