/*
 * Converts a level between three forms: the grid, its text, and the wide grid addressed by world
 * position. Reading cuts the text at each slash, trims and parses the item, and stores it at a
 * position the caller owns, so a second read goes on where the first stopped. Bad items are only
 * counted on the way and logged once at the end.
 */
#include "levels/level_grid.h"

#include <charconv>
#include <limits>
#include <optional>

#include "engine/log.h"
#include "levels/tile_code.h"

namespace levels {
namespace {

bool isSpace(char ch) { return ch == ' ' || ch == '\t' || ch == '\n' || ch == '\r' || ch == '\v' || ch == '\f'; }

std::string_view trimmed(std::string_view item) {
  while (!item.empty() && isSpace(item.front())) item.remove_prefix(1);
  while (!item.empty() && isSpace(item.back())) item.remove_suffix(1);
  return item;
}

// A sign and at least one digit, nothing else, within the signed 32-bit range.
std::optional<std::int32_t> wholeNumber(std::string_view item) {
  bool negative = false;
  if (!item.empty() && (item.front() == '+' || item.front() == '-')) {
    negative = item.front() == '-';
    item.remove_prefix(1);
  }
  if (item.empty()) return std::nullopt;
  // One more than the largest value, 2147483648, because -2147483648 is valid. The sign is applied
  // later, and the check after it turns away the positive 2147483648.
  constexpr std::int64_t kLimit = std::int64_t{std::numeric_limits<std::int32_t>::max()} + 1;
  std::int64_t magnitude = 0;
  for (char ch : item) {
    if (ch < '0' || ch > '9') return std::nullopt;
    magnitude = magnitude * 10 + (ch - '0');
    if (magnitude > kLimit) return std::nullopt;  // stops long digit runs from overflowing
  }
  const std::int64_t value = negative ? -magnitude : magnitude;
  if (value > std::numeric_limits<std::int32_t>::max()) return std::nullopt;
  return static_cast<std::int32_t>(value);
}

bool insideGrid(int row, int column) { return row >= 0 && row < kGridRows && column >= 0 && column < kGridColumns; }

// The first bad item, shortened and with unprintable bytes shown as '?', for the log.
std::string printable(std::string_view item) {
  constexpr std::size_t kShown = 16;
  std::string out;
  for (std::size_t i = 0; i < item.size() && i < kShown; ++i) {
    const char ch = item[i];
    out += (ch >= 0x20 && ch < 0x7f) ? ch : '?';
  }
  if (item.size() > kShown) out += "...";
  return out;
}

}  // namespace

std::int32_t LongLvl::atCentre(int x, int y) const {
  const int r = y + 12;
  const int c = x + 12;
  if (r < 0 || r >= kRows || c < 0 || c >= kColumns) return kEmpty;
  return cells[static_cast<std::size_t>(r)][static_cast<std::size_t>(c)];
}

void spreadLevel(const LevelGrid& grid, LongLvl& wide) {
  for (int r = 0; r < kGridRows; ++r) {
    for (int c = 0; c < kGridColumns; ++c) {
      // Rows run down while y runs up, so row 12, column 7, centred on (2, -12), goes to [0][14],
      // where atCentre(2, -12) looks.
      wide.cells[24 - 2 * static_cast<std::size_t>(r)][2 * static_cast<std::size_t>(c)] = grid[r][c];
    }
  }
}

std::string writeLevelText(const LevelGrid& grid) {
  std::string text;
  text.reserve(std::size_t{kGridCells} * 3);
  // The longest code, -2147483648, takes 11 characters, so to_chars has room and its error code
  // needs no check.
  char digits[16];
  for (const auto& row : grid.cells) {
    for (std::int32_t code : row) {
      const auto result = std::to_chars(digits, digits + sizeof digits, code);
      text.append(digits, result.ptr);
      text += '/';
    }
  }
  return text;
}

LevelTextRead readLevelText(std::string_view text, LevelGrid& grid, int& row, int& column) {
  LevelTextRead read;
  std::string_view firstBad;
  std::size_t start = 0;
  // Equality is allowed so that a text ending in a slash gives one last empty item, which is
  // skipped. Without a final slash, end becomes the size and start passes it, which ends the loop.
  while (start <= text.size()) {
    std::size_t end = text.find('/', start);
    if (end == std::string_view::npos) end = text.size();
    const std::string_view item = trimmed(text.substr(start, end - start));
    start = end + 1;
    if (item.empty()) continue;

    const std::optional<std::int32_t> value = wholeNumber(item);
    if (!value) {
      // The old count is compared, so only the first bad item is kept; it is a view into text.
      if (read.skipped++ == 0) firstBad = item;
      continue;
    }
    if (!insideGrid(row, column)) {
      ++read.ignored;
      continue;
    }
    grid[row][column] = *value;
    ++read.written;
    // After the last cell the position is row 13, column 0, which insideGrid refuses, so later
    // values are counted as ignored and nothing moves.
    if (++column >= kGridColumns) {
      column = 0;
      ++row;
    }
  }

  if (read.skipped > 0) {
    engine::log::warning("Level text: skipped " + std::to_string(read.skipped) +
                         " item(s) that are not whole numbers, the first \"" + printable(firstBad) + "\"");
  }
  if (read.ignored > 0) {
    engine::log::warning("Level text: ignored " + std::to_string(read.ignored) +
                         " value(s) that found no cell in the grid");
  }
  return read;
}

}  // namespace levels
