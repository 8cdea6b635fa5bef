#pragma once
// The level code: a level grid as a short line of text that a player can copy, type, send in a
// message or put in a link. It holds the 195 tile codes and nothing else, so a level travels
// without a store or a file.
//
// The form, for format 1:
//
//   1.BODY CHECK
//
// - "1." is the format number in decimal and a dot. A later format that packs levels another
//   way gets the next number; this reader refuses every number but 1, saying whether the code is
//   newer than this game (2 and up) or no format at all (0).
// - BODY and CHECK are letters of Crockford's base 32, 5 bits each, most significant first:
//   0-9 A-Z without I, L, O and U. They are URL-safe, and no two look alike when typed by hand.
// - BODY is a bit string. Its first bit chooses the packing:
//     0  cells: the 195 codes in row order (row 0 first, each row from column 0), 4 bits each
//     1  runs: the same order as runs of one code. A run is its code, then its length (1 to
//        195) in Elias gamma (n zeros, then the length in n + 1 bits). The code is told by its
//        place in the fourteen codes ordered by last use (0 to 13 at the start; each run's code
//        then moves to the front): "0" is the second place, "10" and one bit the third or
//        fourth, "11" and four bits the code itself. The first place is the run before's code,
//        which a new run never has.
//   The writer takes whichever is shorter (cells on a tie). The bits are padded with zeros to a
//   whole letter.
// - CHECK is five letters: the CRC-24 (OpenPGP's polynomial and start) of the format number,
//   the dot and the body's letters as the writer writes them, in 25 bits with the top bit 0.
//   Any one letter changed or any two neighbours swapped always fails it.
// So a code has at most 2 + 157 + 5 = 164 characters (kMaxLevelCodeLength says what a reader
// takes): the random fields, which rarely repeat a tile, come to that; the sixty built-in levels
// take 37 to 104, 65 on average.
//
// What the reader takes besides the code as written, and what it refuses (one reason each):
// - Spaces, tabs, line breaks and "-" anywhere are ignored: a code split into groups or wrapped
//   over lines in a message reads as one. Small letters read as capitals; "I" and "L" read as
//   1 and "O" as 0, as Crockford's alphabet has it.
// - Text holding "level=" (a whole link pasted) is read from after the first "level=" up to the
//   next "&" or "#".
// - Refused as Empty: nothing left to read.
// - Refused as NotACode: no format number and dot at the start; a letter outside the alphabet;
//   format 0 or a number with a leading zero; more than kMaxLevelCodeLength characters.
// - Refused as NewerFormat: a format number above 1 (up to nine digits; more read as newer too).
//   The rest of such a code is not looked at: a newer format may pack it any way it likes.
// - Refused as Damaged: too short to hold a check; a check that does not match; a body that
//   ends before 195 cells, holds more than its padding after them, pads with ones, gives a cell
//   the values 14 or 15 (no tile), or has a run longer than the field or past its last cell. A
//   damaged code is never partly read.
// - A code that is taken always gives 195 codes from 0 to 13: a field every builder builds.
// - Taken with a warning: a field on which a tank from some entry point cannot reach the base
//   (FieldReach, as the random generator checks its fields). The editor takes any field, and so
//   does the code; the warning names the entries that are cut off.
// Any text, of any length or content, is read in one pass in linear time.

#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "levels/level_grid.h"

namespace levels {

/// The format number this game writes and the only one it reads.
inline constexpr int kLevelCodeFormat = 1;
/// The longest code the reader takes, separators not counted. Format 1 never needs more than 164.
inline constexpr std::size_t kMaxLevelCodeLength = 200;

/// The code of `grid`, as the top of this file describes; the same grid always gives the same
/// code. A cell whose code is not a tile (below 0 or above 13) is written as 0, the empty cell
/// every builder builds there; count such cells with cellsWithoutTile() to warn about them.
std::string writeLevelCode(const LevelGrid& grid);

/// The five check letters of a code whose format number, dot and body (written as the writer
/// writes them: capitals, no separators) are `formatAndBody`.
std::string levelCodeCheck(std::string_view formatAndBody);

/// How many cells of `grid` hold a code that has no tile (outside 0 to 13).
int cellsWithoutTile(const LevelGrid& grid);

/// Why a code was refused; the kinds a player is told apart.
enum class LevelCodeRefusal { Empty, NotACode, NewerFormat, Damaged };

/// What one read found.
struct LevelCodeRead {
  /// The level, when the code was taken.
  std::optional<LevelGrid> grid;
  /// Why it was refused (meaningful only without a grid).
  LevelCodeRefusal refusal = LevelCodeRefusal::Empty;
  /// One line in English for the command line and the log: why it was refused; empty when taken.
  std::string reason;
  /// The format number at the code's start; 0 when there was none to read.
  int format = 0;
  /// Per entry point (left corner, middle, right corner of the top row): true when a tank from
  /// there cannot reach the base on the field taken. All false for a refused code.
  std::array<bool, 3> entryCutOff{};

  bool taken() const { return grid.has_value(); }
  /// True when some entry point is cut off from the base.
  bool baseOutOfReach() const { return entryCutOff[0] || entryCutOff[1] || entryCutOff[2]; }
  /// One line in English naming the entries that are cut off; empty when none is.
  std::string warning() const;
};

/// Reads `text` as a level code (see the top of this file for what it takes and refuses).
LevelCodeRead readLevelCode(std::string_view text);

/// `code` in groups of `group` letters with a space between, for a label that wraps at spaces
/// and for reading aloud; the reader takes it back as it is. The format number stays whole.
std::string groupedLevelCode(std::string_view code, std::size_t group = 5);

}  // namespace levels
