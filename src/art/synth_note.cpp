/*
 * Reads a note name into a key number and turns key numbers into frequencies as powers of two,
 * with noteFrequency joining both and throwing where parseNote returns nothing.
 */
#include "art/synth_note.h"

#include <cmath>
#include <stdexcept>
#include <string>

namespace art::synth {

std::optional<int> parseNote(std::string_view name) {
  if (name.size() < 2 || name.size() > 3) return std::nullopt;
  // Semitones of the natural notes above C.
  static constexpr int kNatural[7] = {9, 11, 0, 2, 4, 5, 7};  // A B C D E F G
  const char letter = name[0];
  if (letter < 'A' || letter > 'G') return std::nullopt;
  int semitone = kNatural[letter - 'A'];
  std::size_t at = 1;
  if (name.size() == 3) {
    if (name[1] == '#')
      semitone += 1;
    else if (name[1] == 'b')
      semitone -= 1;
    else
      return std::nullopt;
    at = 2;
  }
  const char octave = name[at];
  if (octave < '0' || octave > '9') return std::nullopt;
  // The semitone may be -1 or 12 here, which carries into the next octave: "Cb4" gives 5 * 12 - 1
  // = 59, the same key as "B3".
  return (octave - '0' + 1) * 12 + semitone;
}

double keyFrequency(double key) { return 440.0 * std::exp2((key - 69.0) / 12.0); }

double noteFrequency(std::string_view name) {
  const auto key = parseNote(name);
  if (!key) throw std::invalid_argument("not a note name: \"" + std::string(name) + "\"");
  return keyFrequency(*key);
}

double semitoneRatio(double semitones) { return std::exp2(semitones / 12.0); }

}  // namespace art::synth
