#pragma once
// The instruments of the game's music, shared by the songs and the music
// sample of the options screen. Internal to src/art.

#include "art/synth_sequencer.h"

namespace art::sounds {

/// Music sits a little below the effects. The voices are DC-free and a song
/// has no long one-sided hits, so music skips the DC blocker, which would cost
/// more than all the effects together.
inline constexpr synth::Mastering kMusicMastering{.peakDb = -3.0f, .dcCutoff = 0.0f};

/// A singing square lead with a late vibrato; `bright` gives it a thinner
/// pulse that widens during each note.
synth::Instrument leadInstrument(bool bright);
/// Thin, quiet arpeggiated chords for stabs.
synth::Instrument chordInstrument();
/// A round triangle bass.
synth::Instrument triangleBass();
/// A darker, punchier square bass for driving lines.
synth::Instrument squareBass();
/// Hits "K" kick, "S" snare, "H" closed hat, "O" open hat.
synth::Instrument drumKit();

}  // namespace art::sounds
