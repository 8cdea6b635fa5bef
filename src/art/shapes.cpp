/*
 * Paints filled shapes into an image by overwriting pixels, with no blending, so a translucent
 * colour replaces what was there. The round shapes hand an inside test to fillWhere, which tries
 * every pixel of the image; fillRect clips its bounds first and visits only its own pixels.
 */
#include "art/shapes.h"

#include <algorithm>

namespace art {

namespace {

template <class Inside>
void fillWhere(engine::Image& image, engine::Rgba colour, Inside inside) {
  for (int y = 0; y < image.height; ++y)
    for (int x = 0; x < image.width; ++x)
      if (inside(x + 0.5f, y + 0.5f)) image.at(x, y) = colour;
}

}  // namespace

void fillRect(engine::Image& image, int x, int y, int width, int height, engine::Rgba colour) {
  // Clipping lets the rectangle hang over an edge: x = -3 with width 5 paints columns 0 and 1.
  for (int py = std::max(y, 0); py < std::min(y + height, image.height); ++py)
    for (int px = std::max(x, 0); px < std::min(x + width, image.width); ++px) image.at(px, py) = colour;
}

void fillRoundedRect(engine::Image& image, int x, int y, int width, int height, int radius, engine::Rgba colour) {
  const float r = static_cast<float>(radius);
  const float left = x + r, right = x + width - r, top = y + r, bottom = y + height - r;
  fillWhere(image, colour, [&](float px, float py) {
    if (px < x || px > x + width || py < y || py > y + height) return false;
    // Finds the nearest point of the rectangle shrunk by r; only in the corners do both dx and dy
    // differ from zero. The radius must not exceed half the shorter side, since std::clamp needs
    // left <= right.
    const float cx = std::clamp(px, left, right);
    const float cy = std::clamp(py, top, bottom);
    const float dx = px - cx, dy = py - cy;
    return dx * dx + dy * dy <= r * r;
  });
}

void fillDisc(engine::Image& image, float cx, float cy, float r, engine::Rgba colour) {
  fillWhere(image, colour, [&](float px, float py) {
    const float dx = px - cx, dy = py - cy;
    return dx * dx + dy * dy <= r * r;
  });
}

void fillRing(engine::Image& image, float cx, float cy, float inner, float outer, engine::Rgba colour) {
  fillWhere(image, colour, [&](float px, float py) {
    const float dx = px - cx, dy = py - cy, d2 = dx * dx + dy * dy;
    return d2 <= outer * outer && d2 >= inner * inner;
  });
}

}  // namespace art
