// Writes the game's icon as the PNGs a desktop and a phone's launcher want: the 32 × 32 window
// icon of src/art resampled to each size asked for, into OUT/NxN/apps/tankwaves.png, and for a
// size written maskable:N the icon a launcher may cut to its own shape, into
// OUT/NxN/apps/tankwaves-maskable.png (art::maskableIcon: the badge on a full square of the
// badge's navy, inside the safe circle).
//
//   tankwaves_make_icons OUT SIZE|maskable:SIZE...
//
// Sizes that are whole multiples of 32 repeat each pixel, so the pixel art stays sharp;
// others (16, 48) take each pixel as the area-weighted mean of the pixels it covers, with the
// colours weighted by their alpha so that clear pixels lend no colour to the edge. A failed
// write removes the half-written file and exits with 1; a bad argument exits with 2.
#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <filesystem>
#include <iostream>
#include <string>
#include <system_error>

#include "art/image_ops.h"
#include "art/palette.h"
#include "art/sprite_catalogue.h"

namespace {

constexpr int kLargest = 1024;

// The share of source pixel [i, i + 1) that output pixel [o, o + 1) covers at `scale`
// output pixels per source pixel, in source pixels.
double overlap(int i, int o, double scale) {
  const double lo = std::max(static_cast<double>(i), o / scale);
  const double hi = std::min(static_cast<double>(i + 1), (o + 1) / scale);
  return std::max(0.0, hi - lo);
}

engine::Image resampled(const engine::Image& source, int size) {
  engine::Image out(size, size);
  const double scaleX = static_cast<double>(size) / source.width;
  const double scaleY = static_cast<double>(size) / source.height;
  for (int oy = 0; oy < size; ++oy) {
    for (int ox = 0; ox < size; ++ox) {
      double r = 0, g = 0, b = 0, a = 0, area = 0;
      const int x0 = static_cast<int>(ox / scaleX),
                x1 = std::min(source.width - 1, static_cast<int>((ox + 1) / scaleX));
      const int y0 = static_cast<int>(oy / scaleY),
                y1 = std::min(source.height - 1, static_cast<int>((oy + 1) / scaleY));
      for (int y = y0; y <= y1; ++y) {
        for (int x = x0; x <= x1; ++x) {
          const double w = overlap(x, ox, scaleX) * overlap(y, oy, scaleY);
          if (w <= 0) continue;
          const engine::Rgba& p = source.at(x, y);
          const double pa = p.a / 255.0;
          r += w * pa * p.r;
          g += w * pa * p.g;
          b += w * pa * p.b;
          a += w * pa;
          area += w;
        }
      }
      engine::Rgba& q = out.at(ox, oy);
      const auto channel = [](double v) { return static_cast<std::uint8_t>(std::clamp(std::lround(v), 0L, 255L)); };
      q.a = channel(area > 0 ? 255.0 * a / area : 0);
      if (a > 0) {
        q.r = channel(r / a);
        q.g = channel(g / a);
        q.b = channel(b / a);
      } else {
        q.r = q.g = q.b = 0;
      }
    }
  }
  return out;
}

std::string writePng(const engine::Image& image, const std::filesystem::path& file) {
  std::error_code ec;
  std::filesystem::create_directories(file.parent_path(), ec);
  if (ec) return "cannot make " + file.parent_path().string() + ": " + ec.message();
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<engine::Rgba*>(image.pixels.data()), image.width,
                                                            image.height, 32, image.width * 4, SDL_PIXELFORMAT_RGBA32);
  if (!surface) return std::string("cannot make a surface: ") + SDL_GetError();
  const bool written = IMG_SavePNG(surface, file.c_str()) == 0;
  SDL_FreeSurface(surface);
  if (written) return {};
  const std::string reason = IMG_GetError();
  std::filesystem::remove(file, ec);
  return "cannot write " + file.string() + ": " + reason;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 3) {
    std::cerr << "usage: tankwaves_make_icons OUT SIZE|maskable:SIZE...\n";
    return 2;
  }
  const std::filesystem::path out = argv[1];
  const engine::Image& icon = art::sprite("icon").frames.front();
  int status = 0;
  IMG_Init(IMG_INIT_PNG);
  for (int i = 2; i < argc && status == 0; ++i) {
    std::string_view arg = argv[i];
    constexpr std::string_view kMaskable = "maskable:";
    const bool maskable = arg.starts_with(kMaskable);
    if (maskable) arg.remove_prefix(kMaskable.size());
    int size = 0;
    const auto [end, err] = std::from_chars(arg.data(), arg.data() + arg.size(), size);
    if (err != std::errc{} || end != arg.data() + arg.size() || size < 1 || size > kLargest) {
      std::cerr << "tankwaves_make_icons: bad size \"" << argv[i] << "\" (1 to " << kLargest << ")\n";
      status = 2;
      break;
    }
    const std::string side = std::to_string(size);
    const engine::Image image = maskable ? art::maskableIcon(icon, size, art::colour::kNavy) : resampled(icon, size);
    const std::string error =
        writePng(image, out / (side + "x" + side) / "apps" / (maskable ? "tankwaves-maskable.png" : "tankwaves.png"));
    if (!error.empty()) {
      std::cerr << "tankwaves_make_icons: " << error << "\n";
      status = 1;
    }
  }
  IMG_Quit();
  return status;
}
