// The icon a launcher may cut to its own shape: a full square of ground, the art in the middle
// at a whole scale, as large as the safe circle allows and never outside it.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "art/image_ops.h"
#include "art/palette.h"
#include "art/sprite_catalogue.h"

namespace {

using engine::Image;
using engine::Rgba;

// A solid square of `side` pixels, its corners cut clear by `cut` pixels on each axis.
Image cornered(int side, int cut) {
  Image image(side, side);
  for (int y = 0; y < side; ++y)
    for (int x = 0; x < side; ++x) {
      const bool corner = (x < cut || x >= side - cut) && (y < cut || y >= side - cut);
      image.at(x, y) = corner ? Rgba{0, 0, 0, 0} : Rgba{200, 10, 10, 255};
    }
  return image;
}

// The farthest distance from the middle of a `size` square of any corner of the pixels that
// differ from `ground`, and the box of those pixels (x, y, w, h).
struct Extent {
  double farthest = 0;
  int x0 = 1 << 30, y0 = 1 << 30, x1 = -1, y1 = -1;
};
Extent extentOf(const Image& image, Rgba ground) {
  Extent e;
  const double middle = image.width / 2.0;
  for (int y = 0; y < image.height; ++y)
    for (int x = 0; x < image.width; ++x) {
      if (image.at(x, y) == ground) continue;
      e.x0 = std::min(e.x0, x), e.y0 = std::min(e.y0, y), e.x1 = std::max(e.x1, x), e.y1 = std::max(e.y1, y);
      for (int cy = y; cy <= y + 1; ++cy)
        for (int cx = x; cx <= x + 1; ++cx) e.farthest = std::max(e.farthest, std::hypot(cx - middle, cy - middle));
    }
  return e;
}

TEST(MaskableIcon, TheArtFillsTheSafeCircleAtAWholeScaleOnAFullGround) {
  const Rgba ground = art::colour::kNavy;
  struct Case {
    std::string name;
    Image art;
    int size;
    bool fits = true;  // the art at its own size fits the circle
  };
  const Case cases[] = {
      {"game icon 192", art::sprite("icon").frames.front(), 192},
      {"game icon 512", art::sprite("icon").frames.front(), 512},
      {"square, corners cut, 100", cornered(10, 2), 100},
      {"square, no cut, 301 (odd)", cornered(7, 0), 301},
      {"larger than the icon", cornered(40, 0), 32, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const Image icon = art::maskableIcon(c.art, c.size, ground);
    ASSERT_EQ(icon.width, c.size);
    ASSERT_EQ(icon.height, c.size);
    int clear = 0;
    for (const Rgba& p : icon.pixels) clear += p.a != 255;
    EXPECT_EQ(clear, 0) << "a launcher's mask may show any pixel: all are opaque";
    if (c.fits) {
      EXPECT_EQ(icon.at(0, 0), ground);
      EXPECT_EQ(icon.at(c.size - 1, c.size - 1), ground);
    }

    const Extent e = extentOf(icon, ground);
    ASSERT_GE(e.x1, e.x0);
    const int factor = std::max(1, (e.x1 - e.x0 + 1) / c.art.width);  // art wider than the icon: 1
    const double radius = art::kMaskableSafeDiameter * c.size / 2;
    if (c.fits) {
      EXPECT_LE(e.farthest, radius + 1e-9) << "inside the safe circle";
      EXPECT_GT(e.farthest * (factor + 1) / factor, radius) << "one step larger would leave it";
    }
    // Centred, and each pixel of the art repeated factor x factor times (opaque ones exactly).
    EXPECT_LE(std::abs(e.x0 - (c.size - 1 - e.x1)), 1);
    EXPECT_LE(std::abs(e.y0 - (c.size - 1 - e.y1)), 1);
    const int left = (c.size - c.art.width * factor) / 2, top = (c.size - c.art.height * factor) / 2;
    int wrong = 0;
    for (int y = 0; y < c.art.height; ++y)
      for (int x = 0; x < c.art.width; ++x) {
        const Rgba want = c.art.at(x, y).a == 255 ? c.art.at(x, y) : c.art.at(x, y).a == 0 ? ground : Rgba{};
        if (want.a == 0) continue;  // a see-through pixel blends with the ground
        for (int dy = 0; dy < factor; ++dy)
          for (int dx = 0; dx < factor; ++dx) {
            const int px = left + x * factor + dx, py = top + y * factor + dy;
            if (px >= 0 && py >= 0 && px < c.size && py < c.size) wrong += !(icon.at(px, py) == want);
          }
      }
    EXPECT_EQ(wrong, 0);
  }
}

}  // namespace
