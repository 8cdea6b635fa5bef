#pragma once
// The key of the text caches: a text with the font, pixel size and wrap width it is laid out at.
// Lookups take a TextKeyView, so asking for a cached text copies nothing.

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>

#include "engine/platform/draw_list.h"

namespace engine {

struct TextKeyView {
  std::string_view text;
  FontId font = kNoFont;
  int pixelSize = 0;
  int wrapWidth = 0;  // 0: not wrapped
};

struct TextKey {
  std::string text;
  FontId font = kNoFont;
  int pixelSize = 0;
  int wrapWidth = 0;

  explicit TextKey(TextKeyView v) : text(v.text), font(v.font), pixelSize(v.pixelSize), wrapWidth(v.wrapWidth) {}
  TextKeyView view() const { return {text, font, pixelSize, wrapWidth}; }
};

struct TextKeyHash {
  using is_transparent = void;
  std::size_t operator()(const TextKeyView& k) const {
    std::size_t h = std::hash<std::string_view>{}(k.text);
    auto mix = [&h](std::size_t v) { h ^= v + 0x9e3779b97f4a7c15ull + (h << 6) + (h >> 2); };
    mix(static_cast<std::size_t>(k.font));
    mix(static_cast<std::size_t>(k.pixelSize));
    mix(static_cast<std::size_t>(k.wrapWidth));
    return h;
  }
  std::size_t operator()(const TextKey& k) const { return (*this)(k.view()); }
};

struct TextKeyEqual {
  using is_transparent = void;
  static bool same(const TextKeyView& a, const TextKeyView& b) {
    return a.font == b.font && a.pixelSize == b.pixelSize && a.wrapWidth == b.wrapWidth && a.text == b.text;
  }
  bool operator()(const TextKey& a, const TextKey& b) const { return same(a.view(), b.view()); }
  bool operator()(const TextKeyView& a, const TextKey& b) const { return same(a, b.view()); }
  bool operator()(const TextKey& a, const TextKeyView& b) const { return same(a.view(), b); }
};

}  // namespace engine
