/*
 * Turns text grids into images: a palette keeps one optional colour per ASCII code, and buildImage
 * looks up each character and writes its colour to the matching pixel. The constructor and both
 * forms of with go through set, so the key rules are enforced in one place. Bad keys and bad grids
 * end in std::invalid_argument.
 */
#include "art/pixel_grid.h"

#include <stdexcept>
#include <string>

namespace art {

namespace {

std::string describe(char c) {
  // Plain char may be signed; the cast makes byte 0xE9 print as 233 and not as a negative number.
  const auto code = static_cast<unsigned char>(c);
  if (code >= 32 && code < 127) return std::string("'") + c + "'";
  return "byte " + std::to_string(code);
}

}  // namespace

Palette::Palette(std::initializer_list<std::pair<char, engine::Rgba>> entries) {
  // When a key is listed twice, the later entry wins.
  for (const auto& [key, colour] : entries) set(key, colour);
}

Palette Palette::with(char key, engine::Rgba colour) const {
  Palette copy = *this;
  copy.set(key, colour);
  return copy;
}

Palette Palette::with(std::initializer_list<std::pair<char, engine::Rgba>> entries) const {
  Palette copy = *this;
  for (const auto& [key, colour] : entries) copy.set(key, colour);
  return copy;
}

const engine::Rgba* Palette::find(char key) const {
  // Static, because find hands out its address.
  static constexpr engine::Rgba kClear{0, 0, 0, 0};
  if (key == '.') return &kClear;
  const auto code = static_cast<unsigned char>(key);
  // The range check must come first, as the array holds only codes 0 to 127. The pointer returned
  // below leads into this palette, so it must not outlive it.
  if (code >= colours_.size() || !colours_[code]) return nullptr;
  return &*colours_[code];
}

void Palette::set(char key, engine::Rgba colour) {
  const auto code = static_cast<unsigned char>(key);
  // Codes below 33 are the space and control characters; codes from 128 up would index past the
  // array.
  if (key == '.' || code < 33 || code >= colours_.size())
    throw std::invalid_argument("palette key " + describe(key) + " cannot be defined");
  colours_[code] = colour;
}

engine::Image buildImage(std::string_view name, std::span<const std::string_view> rows, const Palette& palette) {
  const std::string who = "sprite '" + std::string(name) + "'";
  if (rows.empty() || rows.front().empty()) throw std::invalid_argument(who + ": no pixels");
  const int width = static_cast<int>(rows.front().size());
  engine::Image image(width, static_cast<int>(rows.size()));
  for (int y = 0; y < image.height; ++y) {
    const std::string_view row = rows[static_cast<std::size_t>(y)];
    // Checked before the pixel loop, which indexes the row up to width without a bounds check.
    if (static_cast<int>(row.size()) != width)
      throw std::invalid_argument(who + ": row " + std::to_string(y) + " is " + std::to_string(row.size()) +
                                  " pixels wide, row 0 is " + std::to_string(width));
    for (int x = 0; x < width; ++x) {
      const engine::Rgba* colour = palette.find(row[static_cast<std::size_t>(x)]);
      if (!colour)
        throw std::invalid_argument(who + ": row " + std::to_string(y) + ", column " + std::to_string(x) +
                                    ": unknown palette character " + describe(row[static_cast<std::size_t>(x)]));
      image.at(x, y) = *colour;
    }
  }
  return image;
}

engine::Image buildImage(std::string_view name, std::initializer_list<std::string_view> rows, const Palette& palette) {
  return buildImage(name, std::span<const std::string_view>(rows.begin(), rows.size()), palette);
}

}  // namespace art
