#pragma once
// Note names and pitches for the synthesiser.
//
// A note name is a letter A to G, an optional sharp '#' or flat 'b', and an
// octave number 0 to 9, in scientific pitch notation: "A4" is 440 Hz, "C4" is
// middle C, "F#3" and "Gb3" name the same key. Tuning is equal temperament.

#include <optional>
#include <string_view>

namespace art::synth {

/// The MIDI key number of a note name ("C4" is 60, "A4" is 69), or nothing when
/// the text is not a note name.
std::optional<int> parseNote(std::string_view name);

/// The frequency in Hz of a MIDI key number (fractional keys bend the pitch).
double keyFrequency(double key);

/// The frequency in Hz of a note name; throws std::invalid_argument naming the
/// text when it is not a note name.
double noteFrequency(std::string_view name);

/// The frequency ratio of a pitch step of the given number of semitones.
double semitoneRatio(double semitones);

}  // namespace art::synth
