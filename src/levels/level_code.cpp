/*
 * Turns a level grid into a short text code and reads such a code back. Writing packs the cells in
 * row order both four bits apiece and as runs, keeps the shorter form and appends a check computed
 * over the format prefix and body. Reading strips separators, tests the format number, respells
 * the letters in one canonical form and compares the check before it unpacks a bit. Packer and
 * unpacker share no table in the code itself, so both must take bits in the same order and update
 * their recent-code lists alike after each run. An accepted field is then searched for entries cut
 * off from the base, which only sets flags.
 */
#include "levels/level_code.h"

#include <cstdint>
#include <vector>

#include "levels/field_reach.h"
#include "levels/random_field.h"
#include "levels/tile_code.h"

namespace levels {
namespace {

// A letter's index here is its five-bit value, so reordering the string would change the meaning
// of every code already written.
constexpr std::string_view kLetters = "0123456789ABCDEFGHJKMNPQRSTVWXYZ";
constexpr int kLetterBits = 5;
// Five letters carry 25 bits, enough for the 24-bit CRC with one leading zero bit.
constexpr int kCheckLetters = 5;
constexpr int kCodeBits = 4;  // one tile code
constexpr int kLongestRun = kGridCells;
// Nine digits stay below 2^31, so the later std::stoi cannot go out of range.
constexpr int kMaxFormatDigits = 9;

// The value of one letter of the alphabet, small letters and look-alikes included; -1 for any
// other character.
int letterValue(char ch) {
  // Small letters are folded first so that the look-alike tests and the lookup need only capitals.
  // U has no substitute and ends as -1.
  if (ch >= 'a' && ch <= 'z') ch = static_cast<char>(ch - 'a' + 'A');
  if (ch == 'I' || ch == 'L') return 1;
  if (ch == 'O') return 0;
  const std::size_t at = kLetters.find(ch);
  return at == std::string_view::npos ? -1 : static_cast<int>(at);
}

bool isSeparator(char ch) { return ch == ' ' || ch == '\t' || ch == '\n' || ch == '\r' || ch == '-'; }

// CRC-24 as OpenPGP defines it (RFC 4880): polynomial 0x864CFB, start 0xB704CE, no reflection.
std::uint32_t crc24(std::string_view bytes) {
  std::uint32_t crc = 0xB704CE;
  for (char ch : bytes) {
    // The cast through unsigned char keeps a byte above 0x7F from being sign-extended into the
    // upper bits.
    crc ^= static_cast<std::uint32_t>(static_cast<unsigned char>(ch)) << 16;
    for (int bit = 0; bit < 8; ++bit) {
      crc <<= 1;
      // Only bit 24, the one just shifted out, decides. Bits pushed higher are never looked at
      // again and the final mask drops them.
      if (crc & 0x1000000) crc ^= 0x864CFB;
    }
  }
  return crc & 0xFFFFFF;
}

class BitWriter {
 public:
  void put(std::uint32_t value, int bits) {
    // Highest bit first, the order in which BitReader::take rebuilds a value. With a width of 0
    // nothing is written.
    for (int i = bits - 1; i >= 0; --i) bits_.push_back(((value >> i) & 1u) != 0);
  }
  // Elias gamma of n >= 1.
  void gamma(int n) {
    // The width is the number of bits after the leading one, and that many zeros announce it: 5
    // gives width 2 and is written 00 101, while 1 is the single bit 1.
    int width = 0;
    while ((n >> (width + 1)) != 0) ++width;
    put(0, width);
    put(static_cast<std::uint32_t>(n), width + 1);
  }
  std::size_t size() const { return bits_.size(); }
  std::string letters() const {
    std::string out;
    for (std::size_t at = 0; at < bits_.size(); at += kLetterBits) {
      int value = 0;
      // Bits past the end count as zero, filling up the last letter. The plain form has 1 + 195 *
      // 4 = 781 bits, so it takes 157 letters with 4 zero bits of padding, which unpack checks.
      for (std::size_t i = at; i < at + kLetterBits; ++i) value = value * 2 + (i < bits_.size() && bits_[i] ? 1 : 0);
      out += kLetters[static_cast<std::size_t>(value)];
    }
    return out;
  }

 private:
  std::vector<bool> bits_;
};

class BitReader {
 public:
  // Keeps a reference, so the vector must outlive the reader and keep its size while being read.
  explicit BitReader(const std::vector<int>& letters) : letters_(letters) {}
  std::size_t left() const { return letters_.size() * kLetterBits - at_; }
  // The next `bits` bits; false when fewer are left.
  bool take(int bits, std::uint32_t& value) {
    // Tested before anything moves, so a failed take leaves both the position and `value` as they
    // were.
    if (left() < static_cast<std::size_t>(bits)) return false;
    value = 0;
    for (int i = 0; i < bits; ++i, ++at_) {
      const int letter = letters_[at_ / kLetterBits];
      // The first bit of a letter is its highest: bit 7 of the stream lies in letter 1 at shift 4
      // - 2 = 2.
      const int shift = kLetterBits - 1 - static_cast<int>(at_ % kLetterBits);
      value = value * 2 + static_cast<std::uint32_t>((letter >> shift) & 1);
    }
    return true;
  }
  // An Elias gamma length, 1 to kLongestRun; false for a longer one or one cut off.
  bool gamma(int& n) {
    int width = 0;
    std::uint32_t bit = 0;
    for (;;) {
      if (!take(1, bit)) return false;
      if (bit != 0) break;
      if (++width > 7) return false;  // 2^8 and more: longer than the field
    }
    std::uint32_t rest = 0;
    if (!take(width, rest)) return false;
    n = static_cast<int>((1u << width) | rest);
    // Seven zeros still allow lengths up to 255, so those from 196 on are turned away here.
    return n <= kLongestRun;
  }

 private:
  const std::vector<int>& letters_;
  std::size_t at_ = 0;
};

// Both packers rely on this replacement: a tile code fits four bits, and RecentCodes::placeOf
// finds it.
std::int32_t tileOrEmpty(std::int32_t code) { return isTileCode(code) ? code : kEmpty; }

// The place of cell (row, column) in row order.
std::size_t cellIndex(int row, int column) {
  return static_cast<std::size_t>(row) * kGridColumns + static_cast<std::size_t>(column);
}

std::array<std::int32_t, kGridCells> cellsOf(const LevelGrid& grid) {
  std::array<std::int32_t, kGridCells> cells{};
  for (int r = 0; r < kGridRows; ++r)
    for (int c = 0; c < kGridColumns; ++c) cells[cellIndex(r, c)] = tileOrEmpty(grid[r][c]);
  return cells;
}

BitWriter packCells(const std::array<std::int32_t, kGridCells>& cells) {
  BitWriter bits;
  // The leading bit tells unpack the form: 0 for single cells, 1 for runs.
  bits.put(0, 1);
  for (std::int32_t code : cells) bits.put(static_cast<std::uint32_t>(code), kCodeBits);
  return bits;
}

// The fourteen codes, the one used last first: a run's code is written as its place here.
class RecentCodes {
 public:
  // Starts with each code at its own place. Writer and reader must begin from this same order, or
  // the places would name different codes.
  RecentCodes() {
    for (std::size_t i = 0; i < order_.size(); ++i) order_[i] = static_cast<std::int32_t>(i);
  }
  std::size_t placeOf(std::int32_t code) const {
    // The search has no end test, so `code` must be one of the tile codes.
    std::size_t place = 0;
    while (order_[place] != code) ++place;
    return place;
  }
  std::int32_t at(std::size_t place) const { return order_[place]; }
  void use(std::int32_t code) {
    // Shifts from the back so that no entry is overwritten before it has moved: using 2 in the
    // order 0, 1, 2, 3 gives 2, 0, 1, 3.
    for (std::size_t place = placeOf(code); place > 0; --place) order_[place] = order_[place - 1];
    order_[0] = code;
  }

 private:
  std::array<std::int32_t, kTileCodeCount> order_{};
};

BitWriter packRuns(const std::array<std::int32_t, kGridCells>& cells) {
  BitWriter bits;
  bits.put(1, 1);
  RecentCodes recent;
  for (std::size_t at = 0; at < cells.size();) {
    std::size_t end = at + 1;
    while (end < cells.size() && cells[end] == cells[at]) ++end;
    const std::size_t place = recent.placeOf(cells[at]);
    // Place 0 can only occur for the first run, since a later run differs from the one before it,
    // whose code is in front. That is why the shortest form goes to place 1, and a first run of
    // code 0 is spelled out as 11 0000.
    if (place == 1) {
      bits.put(0b0, 1);
    } else if (place == 2 || place == 3) {
      bits.put(0b10, 2);
      bits.put(static_cast<std::uint32_t>(place - 2), 1);
    } else {
      bits.put(0b11, 2);
      bits.put(static_cast<std::uint32_t>(cells[at]), kCodeBits);
    }
    recent.use(cells[at]);
    bits.gamma(static_cast<int>(end - at));
    at = end;
  }
  return bits;
}

std::string formatPrefix(int format) { return std::to_string(format) + "."; }

// The part of `text` that holds the code: after "level=" up to "&" or "#" when there is one.
std::string_view codePart(std::string_view text) {
  // Lets a whole link be pasted. Text without the key is taken entirely as the code.
  constexpr std::string_view kKey = "level=";
  const std::size_t key = text.find(kKey);
  if (key == std::string_view::npos) return text;
  text.remove_prefix(key + kKey.size());
  return text.substr(0, text.find_first_of("&#"));
}

LevelCodeRead refused(LevelCodeRead read, LevelCodeRefusal why, std::string reason) {
  // `read` is a copy that keeps what was already learned, such as the format, but a refused read
  // never carries a grid.
  read.grid.reset();
  read.refusal = why;
  read.reason = std::move(reason);
  return read;
}

// Shown in messages: the character itself when printable, else its byte in hex.
std::string shown(char ch) {
  const auto byte = static_cast<unsigned char>(ch);
  if (byte >= 0x21 && byte < 0x7f) return std::string("\"") + ch + "\"";
  constexpr std::string_view kHex = "0123456789ABCDEF";
  return std::string("byte 0x") + kHex[byte >> 4] + kHex[byte & 15];
}

// The code of a run, told by its place among the recent codes: "0" the second, "10" and one bit
// the third or fourth, "11" and four bits the code itself.
bool takeRunCode(BitReader& bits, const RecentCodes& recent, std::uint32_t& code) {
  std::uint32_t bit = 0;
  if (!bits.take(1, bit)) return false;
  if (bit == 0) {
    code = static_cast<std::uint32_t>(recent.at(1));
    return true;
  }
  if (!bits.take(1, bit)) return false;
  if (bit == 1) return bits.take(kCodeBits, code);
  if (!bits.take(1, bit)) return false;
  // Places 2 and 3 are told apart by the last bit, matching `place - 2` in packRuns.
  code = static_cast<std::uint32_t>(recent.at(2 + bit));
  return true;
}

// Unpacks a body whose check matched; an empty reason when it holds a whole level.
std::string unpack(const std::vector<int>& letters, LevelGrid& grid) {
  BitReader bits(letters);
  std::array<std::int32_t, kGridCells> cells{};
  std::uint32_t mode = 0;
  if (!bits.take(1, mode)) return "it holds no level";
  RecentCodes recent;
  std::size_t filled = 0;
  while (filled < cells.size()) {
    const std::string where = std::to_string(filled + 1);
    std::uint32_t code = 0;
    const bool whole = mode == 0 ? bits.take(kCodeBits, code) : takeRunCode(bits, recent, code);
    if (!whole) return "it ends after " + std::to_string(filled) + " of the 195 cells";
    // Four bits can also hold 14 and 15, which are no tile codes. This must come before
    // recent.use, whose search needs a listed code.
    if (!isTileCode(static_cast<std::int32_t>(code)))
      return "cell " + where + " holds " + std::to_string(code) + ", which is no tile";
    int run = 1;
    if (mode == 1) {
      if (!bits.gamma(run)) return "the run from cell " + where + " is cut off or longer than the field";
      // Done after the code has been looked up, as in packRuns, so that the next run's place
      // refers to the same order.
      recent.use(static_cast<std::int32_t>(code));
    }
    // Checked before the copy so it cannot write past the array: with 190 cells filled, a run of 6
    // would end at 196.
    if (filled + static_cast<std::size_t>(run) > cells.size())
      return "the run from cell " + where + " runs past the last cell";
    for (int i = 0; i < run; ++i) cells[filled++] = static_cast<std::int32_t>(code);
  }
  const std::size_t rest = bits.left();
  std::uint32_t padding = 0;
  // Less than one letter may remain, and only as zeros. A whole spare letter or a set bit means
  // the text was not packed from a single level.
  if (rest >= kLetterBits || (rest > 0 && (bits.take(static_cast<int>(rest), padding), padding != 0)))
    return "it holds more than one level";
  for (int r = 0; r < kGridRows; ++r)
    for (int c = 0; c < kGridColumns; ++c) grid[r][c] = cells[cellIndex(r, c)];
  return "";
}

}  // namespace

std::string levelCodeCheck(std::string_view formatAndBody) {
  BitWriter bits;
  bits.put(crc24(formatAndBody), kCheckLetters * kLetterBits);
  return bits.letters();
}

// These are the cells that writeLevelCode would store as empty, so a caller can tell beforehand
// whether the code would lose anything.
int cellsWithoutTile(const LevelGrid& grid) {
  int n = 0;
  for (const auto& row : grid.cells)
    for (std::int32_t code : row) n += isTileCode(code) ? 0 : 1;
  return n;
}

std::string writeLevelCode(const LevelGrid& grid) {
  const auto cells = cellsOf(grid);
  const BitWriter plain = packCells(cells);
  const BitWriter runs = packRuns(cells);
  // On a tie the plain form wins. Either choice reads back the same, but one grid yields one code.
  std::string code = formatPrefix(kLevelCodeFormat) + (runs.size() < plain.size() ? runs : plain).letters();
  code += levelCodeCheck(code);
  return code;
}

std::string LevelCodeRead::warning() const {
  static constexpr std::array<std::string_view, 3> kNames{"left", "middle", "right"};
  std::vector<std::string_view> names;
  for (std::size_t i = 0; i < entryCutOff.size(); ++i)
    if (entryCutOff[i]) names.push_back(kNames[i]);
  if (names.empty()) return "";
  // "left", "left and right", "left, middle and right"
  std::string joined;
  for (std::size_t i = 0; i < names.size(); ++i) {
    if (i > 0) joined += i + 1 == names.size() ? " and " : ", ";
    joined += names[i];
  }
  return "the base cannot be reached from the " + joined + (names.size() == 1 ? " entry" : " entries") +
         " (the field is taken as drawn)";
}

LevelCodeRead readLevelCode(std::string_view text) {
  LevelCodeRead read;
  std::string significant;
  for (char ch : codePart(text)) {
    if (isSeparator(ch)) continue;
    significant += ch;
    // Tested while collecting, so an overlong text is given up at the limit instead of being
    // copied whole. Separators do not count.
    if (significant.size() > kMaxLevelCodeLength)
      return refused(read, LevelCodeRefusal::NotACode,
                     "not a level code: longer than " + std::to_string(kMaxLevelCodeLength) + " characters");
  }
  if (significant.empty()) return refused(read, LevelCodeRefusal::Empty, "the code is empty");

  const std::size_t dot = significant.find('.');
  const std::string_view digits = std::string_view(significant).substr(0, dot);
  bool number = dot != std::string::npos && !digits.empty();
  for (char ch : digits) number = number && ch >= '0' && ch <= '9';
  // `!number` is tested first because front() on empty digits would be undefined. A leading zero,
  // as in "01.", is refused, which leaves one spelling per format number.
  if (!number || digits.front() == '0') {
    if (number && digits == "0")
      return refused(read, LevelCodeRefusal::NotACode, "not a level code: format 0 does not exist");
    return refused(read, LevelCodeRefusal::NotACode,
                   "not a level code: it begins with its format number and a dot, such as \"1.\"");
  }
  if (digits.size() > kMaxFormatDigits) {
    return refused(read, LevelCodeRefusal::NewerFormat,
                   "the code is of a format newer than this game reads (format " + std::to_string(kLevelCodeFormat) +
                       "): made by a newer version of the game");
  }
  read.format = std::stoi(std::string(digits));
  if (read.format != kLevelCodeFormat) {
    return refused(read, LevelCodeRefusal::NewerFormat,
                   "the code is of format " + std::to_string(read.format) +
                       ", made by a newer version of the game; this one reads format " +
                       std::to_string(kLevelCodeFormat));
  }

  std::vector<int> letters;
  // The check was computed over the writer's spelling, so the text is rebuilt from letter values:
  // "o" and "O" both become "0" before the comparison.
  std::string canonical = formatPrefix(read.format);
  for (char ch : std::string_view(significant).substr(dot + 1)) {
    const int value = letterValue(ch);
    if (value < 0)
      return refused(read, LevelCodeRefusal::NotACode,
                     "not a level code: " + shown(ch) + " is not one of its letters (0-9 and A-Z but I, L, O and U)");
    letters.push_back(value);
    canonical += kLetters[static_cast<std::size_t>(value)];
  }
  if (letters.size() <= static_cast<std::size_t>(kCheckLetters))
    return refused(read, LevelCodeRefusal::Damaged, "the code is damaged: too short to hold a level");
  const std::size_t bodyLetters = letters.size() - kCheckLetters;
  const std::string_view prefixAndBody = std::string_view(canonical).substr(0, canonical.size() - kCheckLetters);
  if (levelCodeCheck(prefixAndBody) != std::string_view(canonical).substr(prefixAndBody.size()))
    return refused(read, LevelCodeRefusal::Damaged,
                   "the code is damaged: its check does not match (a letter is wrong, missing or extra)");
  letters.resize(bodyLetters);
  LevelGrid grid;
  // A matching check does not prove the body well formed, so unpack still tests each cell and run.
  if (const std::string problem = unpack(letters, grid); !problem.empty())
    return refused(read, LevelCodeRefusal::Damaged, "the code is damaged: " + problem);

  for (std::size_t i = 0; i < kEntryCells.size(); ++i) {
    const CellCentre entry = kEntryCells[i];
    // Inverts the cell centre formula: x = -12 is column 0, and y = 12 is row 0, since rows count
    // downwards while y grows upwards.
    const int row = (12 - entry.y) / 2, column = (entry.x + 12) / 2;
    read.entryCutOff[i] = !FieldReach(grid, row, column, FieldReach::Until::BaseBlock).reachesBaseBlock();
  }
  read.grid = grid;
  return read;
}

std::string groupedLevelCode(std::string_view code, std::size_t group) {
  const std::size_t dot = code.find('.');
  // The format prefix stays in one piece and is not counted in the groups: "1.ABCDEFG" with groups
  // of 3 becomes "1.ABC DEF G". Without a dot the whole text is grouped.
  std::string out(code.substr(0, dot == std::string_view::npos ? 0 : dot + 1));
  std::string_view rest = code.substr(out.size());
  // Zero means no grouping. Left at 0, the loop below would never advance.
  if (group == 0) group = rest.size();
  for (std::size_t at = 0; at < rest.size(); at += group) {
    if (at > 0) out += ' ';
    out += rest.substr(at, group);
  }
  return out;
}

}  // namespace levels
