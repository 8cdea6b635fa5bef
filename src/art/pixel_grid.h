#pragma once
// Pixel art written as text: one character per pixel, a palette maps characters
// to colours and '.' is always transparent. Sprites are authored this way so the
// picture can be read (and fixed) straight from the source.

#include <array>
#include <initializer_list>
#include <optional>
#include <span>
#include <string_view>
#include <utility>

#include "engine/platform/image.h"

namespace art {

/// Character-to-colour table for text grids. Printable ASCII keys only; '.' is
/// reserved for a fully transparent pixel and cannot be redefined.
class Palette {
 public:
  Palette() = default;
  Palette(std::initializer_list<std::pair<char, engine::Rgba>> entries);

  /// A copy with `key` mapped to `colour` (added or replaced). Lets a sprite
  /// reuse the shared palette with a few keys of its own, or swap body colours
  /// to make a colour variant from the same grid.
  [[nodiscard]] Palette with(char key, engine::Rgba colour) const;
  [[nodiscard]] Palette with(std::initializer_list<std::pair<char, engine::Rgba>> entries) const;

  /// The colour of `key`, or nullptr when the palette does not define it.
  [[nodiscard]] const engine::Rgba* find(char key) const;

 private:
  void set(char key, engine::Rgba colour);
  std::array<std::optional<engine::Rgba>, 128> colours_{};
};

/// Builds an image from rows of equal length. `name` is only used in errors:
/// throws std::invalid_argument naming the sprite and row when there are no
/// rows, a row's length differs from the first row's, or a character is not in
/// the palette.
engine::Image buildImage(std::string_view name, std::span<const std::string_view> rows, const Palette& palette);
engine::Image buildImage(std::string_view name, std::initializer_list<std::string_view> rows, const Palette& palette);

}  // namespace art
