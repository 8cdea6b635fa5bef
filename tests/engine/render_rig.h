/*
 * Lets a test build a world, step frames and read the resulting pixels. RenderRig installs a draw
 * callback on the harness's engine that passes each frame's draw list to an offscreen renderer,
 * while draw() renders a list directly without stepping the world. The image helpers make pictures
 * of known colours for addClip, and addSprite refers to a clip by its name. ink() counts as drawn
 * whatever differs from kBackground, so the clear colour and the camera's background must both
 * stay that colour for its box to mean anything.
 */
#pragma once
// A bare engine drawing every frame into an offscreen software renderer, with the game's two
// font files, for drawing tests that read the pixels back.

#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "engine/platform/fonts.h"
#include "engine/platform/renderer.h"
#include "engine/platform/sprite_renderer.h"
#include "engine/world/camera.h"
#include "harness/harness.h"

namespace engine {
// Colours in failure messages as r,g,b,a.
inline void PrintTo(const Color& c, std::ostream* os) {
  *os << "(" << int(c.r) << "," << int(c.g) << "," << int(c.b) << "," << int(c.a) << ")";
}
}  // namespace engine

namespace render_test {

inline constexpr const char* kLatinFontFile = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";
inline constexpr const char* kJapaneseFontFile = "/usr/share/fonts/opentype/ipafont-gothic/ipag.ttf";

inline constexpr engine::Color kBackground{10, 20, 30, 255};
inline constexpr engine::Rgba kRed{255, 0, 0, 255};
inline constexpr engine::Rgba kGreen{0, 255, 0, 255};
inline constexpr engine::Rgba kBlue{0, 0, 255, 255};
inline constexpr engine::Rgba kWhite{255, 255, 255, 255};

// Images are made of Rgba while pixels are read back as Color, so an expected pixel has to be
// converted first.
inline engine::Color color(engine::Rgba c) { return {c.r, c.g, c.b, c.a}; }

/// An image of one colour.
inline engine::Image solid(int w, int h, engine::Rgba c) {
  engine::Image image(w, h);
  for (auto& p : image.pixels) p = c;
  return image;
}

/// An image whose columns have the given colours, left to right, each `columnWidth` wide.
inline engine::Image columns(const std::vector<engine::Rgba>& colors, int columnWidth, int h) {
  // Three colours at a columnWidth of 4 make a picture 12 wide, where x = 7 falls in column 7 / 4
  // = 1, the second colour.
  engine::Image image(static_cast<int>(colors.size()) * columnWidth, h);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < image.width; ++x) image.at(x, y) = colors[static_cast<std::size_t>(x / columnWidth)];
  return image;
}

// Left and top start far beyond the picture and right and bottom at -1, so the first pixel taken
// in through min and max sets all four edges, and an untouched box counts as empty. As the edges
// are inclusive, one pixel at x = 5 has width 5 - 5 + 1 = 1. Width and height mean nothing while
// the box is empty.
struct Bounds {
  int left = 1 << 30, top = 1 << 30, right = -1, bottom = -1;  // inclusive
  bool empty() const { return right < left; }
  int width() const { return right - left + 1; }
  int height() const { return bottom - top + 1; }
};

class RenderRig {
 public:
  explicit RenderRig(int width = 200, int height = 100) : renderer(engine::Renderer::createOffscreen(width, height)) {
    fonts.addFont(kLatinFontFile);
    fonts.addFont(kJapaneseFontFile);
    renderer->setFonts(&fonts);
    renderer->setClearColor(kBackground);
    engine().setScreenSize({static_cast<float>(width), static_cast<float>(height)});
    engine().setTextMeasure(&fonts);
    engine().onDraw = [this](const engine::DrawList& list) { renderer->draw(list, engine().images()); };
  }
  // The callback uses the renderer, which is destroyed before the harness because members go in
  // reverse order of declaration. It is removed here, while both still exist.
  ~RenderRig() { engine().onDraw = nullptr; }

  engine::Engine& engine() { return harness.engine(); }
  engine::World& world() { return harness.world(); }

  engine::ImageId addClip(const std::string& name, std::vector<engine::Image> frames, float frameSeconds = 0.1f,
                          int nineSliceBorder = 0) {
    engine::ImageClip clip;
    clip.name = name;
    clip.frames = std::move(frames);
    clip.frameSeconds = frameSeconds;
    clip.nineSliceBorder = nineSliceBorder;
    return engine().images().add(std::move(clip));
  }

  engine::Camera& addCamera(float size, engine::Vec2 at = {0, 0}, engine::Color background = kBackground) {
    auto& o = world().create("Camera");
    o.setPosition(engine::Vec3{at.x, at.y, -10});
    return o.add<engine::Camera>(size, background);
  }

  engine::SpriteRenderer& addSprite(const std::string& clip, engine::Vec2 at, const std::string& name = "sprite") {
    auto& o = world().create(name);
    o.setPosition(engine::Vec3{at.x, at.y, 0});
    return o.add<engine::SpriteRenderer>(clip);
  }

  void frame(int n = 1, float seconds = testing_support::Harness::kFrameSeconds) { harness.step(n, seconds); }
  /// Executes a list of commands straight away (the interface's way in).
  void draw(const engine::DrawList& list) { renderer->draw(list, engine().images()); }

  engine::Color at(int x, int y) const { return renderer->pixel(x, y); }
  /// The box of every pixel that is not the background.
  Bounds ink() const {
    Bounds b;
    const int w = renderer->target()->w, h = renderer->target()->h;
    for (int y = 0; y < h; ++y)
      for (int x = 0; x < w; ++x)
        if (!(at(x, y) == kBackground)) {
          b.left = std::min(b.left, x);
          b.right = std::max(b.right, x);
          b.top = std::min(b.top, y);
          b.bottom = std::max(b.bottom, y);
        }
    return b;
  }

  testing_support::Harness harness{false};
  engine::FontSystem fonts;
  std::unique_ptr<engine::Renderer> renderer;
};

}  // namespace render_test
