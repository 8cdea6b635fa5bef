/*
 * Builds new pictures from old ones pixel by pixel. Most functions allocate the result, then map
 * coordinates or colours from the untouched source into it, and result pixels that nothing is
 * written to stay transparent. Only overlay works in place, blending a layer into its target.
 * maskableIcon ties several together: it tries factors with insideCircle, enlarges with scaled and
 * lays the result down with overlay.
 */
#include "art/image_ops.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace art {

namespace {

// Adding 127 rounds to the nearest value instead of down: 100 × 129 gives 13027 / 255 = 51, where
// plain division gives 50. A factor of 255 returns the other unchanged.
std::uint8_t multiply(std::uint8_t a, std::uint8_t b) { return static_cast<std::uint8_t>((a * b + 127) / 255); }

}  // namespace

engine::Image flippedX(const engine::Image& image) {
  engine::Image out(image.width, image.height);
  for (int y = 0; y < image.height; ++y)
    for (int x = 0; x < image.width; ++x) out.at(image.width - 1 - x, y) = image.at(x, y);
  return out;
}

engine::Image flippedY(const engine::Image& image) {
  engine::Image out(image.width, image.height);
  for (int y = 0; y < image.height; ++y)
    for (int x = 0; x < image.width; ++x) out.at(x, image.height - 1 - y) = image.at(x, y);
  return out;
}

engine::Image rotated(const engine::Image& image, int quarterTurns) {
  // The remainder of a negative number is negative in C++, so 4 is added before the second one: -1
  // becomes 3 and 5 becomes 1.
  const int turns = ((quarterTurns % 4) + 4) % 4;
  if (turns == 0) return image;
  if (turns == 2) return flippedX(flippedY(image));
  // A quarter turn swaps the sides. In a 3 × 2 image the top-left pixel lands at (0, 2), the
  // bottom left, after one turn and at (1, 0), the top right, after three.
  engine::Image out(image.height, image.width);
  for (int y = 0; y < image.height; ++y) {
    for (int x = 0; x < image.width; ++x) {
      // Counter-clockwise on screen (y down): the top row becomes the left column.
      if (turns == 1)
        out.at(y, image.width - 1 - x) = image.at(x, y);
      else
        out.at(image.height - 1 - y, x) = image.at(x, y);
    }
  }
  return out;
}

engine::Image recoloured(const engine::Image& image, std::span<const ColourSwap> swaps) {
  engine::Image out = image;
  for (engine::Rgba& p : out.pixels) {
    for (const ColourSwap& swap : swaps) {
      if (p == swap.from) {
        p = swap.to;
        // Stopping here keeps a replaced pixel from matching a later swap, so a list with both A
        // to B and B to A exchanges the two colours.
        break;
      }
    }
  }
  return out;
}

engine::Image tinted(const engine::Image& image, engine::Rgba tint) {
  engine::Image out = image;
  for (engine::Rgba& p : out.pixels) {
    p.r = multiply(p.r, tint.r);
    p.g = multiply(p.g, tint.g);
    p.b = multiply(p.b, tint.b);
    p.a = multiply(p.a, tint.a);
  }
  return out;
}

engine::Image faded(const engine::Image& image, float opacity) {
  // The clamp keeps the product within 0..255, so the cast to a byte can't wrap.
  const float o = std::clamp(opacity, 0.0f, 1.0f);
  engine::Image out = image;
  for (engine::Rgba& p : out.pixels) p.a = static_cast<std::uint8_t>(std::lround(p.a * o));
  return out;
}

void overlay(engine::Image& target, const engine::Image& layer, int x, int y) {
  for (int ly = 0; ly < layer.height; ++ly) {
    const int ty = y + ly;
    if (ty < 0 || ty >= target.height) continue;
    for (int lx = 0; lx < layer.width; ++lx) {
      const int tx = x + lx;
      if (tx < 0 || tx >= target.width) continue;
      const engine::Rgba& s = layer.at(lx, ly);
      // Besides saving work, this keeps sa above 0, so the division by oa below never meets a
      // zero.
      if (s.a == 0) continue;
      engine::Rgba& d = target.at(tx, ty);
      // An opaque source hides what is under it, and an empty target has no colour to mix in; both
      // are plain copies.
      if (s.a == 255 || d.a == 0) {
        d = s;
        continue;
      }
      // Source over, with straight (not premultiplied) alpha.
      const float sa = s.a / 255.0f;
      const float da = d.a / 255.0f;
      // Over an opaque target oa stays 1: a channel of 200 at alpha 128 over 100 mixes to about
      // 150.
      const float oa = sa + da * (1.0f - sa);
      auto mix = [&](std::uint8_t sc, std::uint8_t dc) {
        return static_cast<std::uint8_t>(std::lround((sc * sa + dc * da * (1.0f - sa)) / oa));
      };
      d = {mix(s.r, d.r), mix(s.g, d.g), mix(s.b, d.b), static_cast<std::uint8_t>(std::lround(oa * 255.0f))};
    }
  }
}

engine::Image cropped(const engine::Image& image, int x, int y, int width, int height) {
  if (width <= 0 || height <= 0) throw std::invalid_argument("cropped: empty rectangle");
  engine::Image out(width, height);
  for (int oy = 0; oy < height; ++oy)
    for (int ox = 0; ox < width; ++ox) {
      const int sx = x + ox, sy = y + oy;
      // The rectangle may start at negative coordinates: with x = -2 the first two columns are
      // left transparent.
      if (sx >= 0 && sy >= 0 && sx < image.width && sy < image.height) out.at(ox, oy) = image.at(sx, sy);
    }
  return out;
}

engine::Image placed(const engine::Image& image, int width, int height, int x, int y) {
  engine::Image out(width, height);
  for (int sy = 0; sy < image.height; ++sy)
    for (int sx = 0; sx < image.width; ++sx) {
      const int ox = x + sx, oy = y + sy;
      // Pixels are copied with their alpha, not blended, and those falling off the canvas are
      // dropped.
      if (ox >= 0 && oy >= 0 && ox < width && oy < height) out.at(ox, oy) = image.at(sx, sy);
    }
  return out;
}

engine::Image shiftedWrap(const engine::Image& image, int dx, int dy) {
  engine::Image out(image.width, image.height);
  // An empty image would make the remainders below divide by zero.
  if (image.width == 0 || image.height == 0) return out;
  for (int y = 0; y < image.height; ++y)
    for (int x = 0; x < image.width; ++x) {
      // Handles shifts of either sign and any number of widths: at width 16, x = 0 and dx = -35
      // leave a remainder of -3, which wraps to 13.
      const int ox = ((x + dx) % image.width + image.width) % image.width;
      const int oy = ((y + dy) % image.height + image.height) % image.height;
      out.at(ox, oy) = image.at(x, y);
    }
  return out;
}

engine::Image scaled(const engine::Image& image, int factor) {
  if (factor < 1) throw std::invalid_argument("scaled: factor below 1");
  engine::Image out(image.width * factor, image.height * factor);
  for (int y = 0; y < out.height; ++y)
    for (int x = 0; x < out.width; ++x) out.at(x, y) = image.at(x / factor, y / factor);
  return out;
}

engine::Image outlined(const engine::Image& image, engine::Rgba colour) {
  engine::Image out = image;
  // Any alpha above 0 counts as opaque. It reads the source, not `out`, so the outline stays one
  // pixel thick instead of spreading from pixels just coloured. The canvas doesn't grow, so a
  // shape touching the edge gets no outline there.
  auto opaque = [&](int x, int y) {
    return x >= 0 && y >= 0 && x < image.width && y < image.height && image.at(x, y).a > 0;
  };
  for (int y = 0; y < image.height; ++y)
    for (int x = 0; x < image.width; ++x)
      if (!opaque(x, y) && (opaque(x - 1, y) || opaque(x + 1, y) || opaque(x, y - 1) || opaque(x, y + 1)))
        out.at(x, y) = colour;
  return out;
}

namespace {

// Whether every corner of every pixel of `image` with some opacity, drawn `factor` times larger
// in the middle of a `size` square (as maskableIcon places it), lies within `radius` of the
// square's centre.
bool insideCircle(const engine::Image& image, int factor, int size, double radius) {
  // Must round the margins just as maskableIcon does when it places the picture, or the test would
  // measure another position.
  const int left = (size - image.width * factor) / 2, top = (size - image.height * factor) / 2;
  const double centre = size / 2.0;
  for (int y = 0; y < image.height; ++y) {
    for (int x = 0; x < image.width; ++x) {
      if (image.at(x, y).a == 0) continue;
      // A circle is convex, so a pixel's square lies inside it when its four corners do; a corner
      // exactly on the rim passes.
      for (int cy = y; cy <= y + 1; ++cy) {
        for (int cx = x; cx <= x + 1; ++cx) {
          const double dx = left + cx * factor - centre;
          const double dy = top + cy * factor - centre;
          if (dx * dx + dy * dy > radius * radius) return false;
        }
      }
    }
  }
  return true;
}

}  // namespace

engine::Image maskableIcon(const engine::Image& image, int size, engine::Rgba ground) {
  // An opaque ground keeps the whole icon opaque after blending.
  ground.a = 255;
  engine::Image out(size, size);
  for (engine::Rgba& p : out.pixels) p = ground;
  const double radius = kMaskableSafeDiameter * size / 2;
  const int side = std::max(image.width, image.height);
  // Starts from the largest factor that fits the square, then steps down until the circle holds
  // it. A filled 16 × 16 image at size 192 starts at 12 and ends at 6: the radius is 76.8, and
  // corners lie about 79.2 from the centre at 7 but 67.9 at 6. Factor 1 is accepted untested, and
  // the inner max guards against an empty image.
  int factor = std::max(1, size / std::max(1, side));
  while (factor > 1 && !insideCircle(image, factor, size, radius)) --factor;
  const engine::Image big = scaled(image, factor);
  // For an image larger than the icon these offsets are negative, and overlay trims the overhang.
  overlay(out, big, (size - big.width) / 2, (size - big.height) / 2);
  return out;
}

}  // namespace art
