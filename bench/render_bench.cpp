// One frame of a full battle field at 1920 × 1080 in the software renderer: 195 tiles of 16 px
// at 2 world units, 20 tanks, 15 bullets and 12 text labels, drawn through the whole path
// (world → draw list → renderer), against the same pictures drawn by plain SDL_RenderCopy calls
// in the same run. The ratio of the two is the cost of the engine's path.
#include <SDL.h>
#include <SDL_ttf.h>
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/camera.h"
#include "engine/engine.h"
#include "engine/fonts.h"
#include "engine/renderer.h"
#include "engine/sprite_renderer.h"
#include "engine/store_folder.h"

namespace {

constexpr int kWidth = 1920, kHeight = 1080;
constexpr const char* kFont = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";
constexpr int kLabels = 12;

engine::Image pattern(int w, int h, engine::Rgba a, engine::Rgba b, bool roundCorners) {
  engine::Image image(w, h);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      bool corner = roundCorners && (x == 0 || x == w - 1) && (y == 0 || y == h - 1);
      image.at(x, y) = corner ? engine::Rgba{0, 0, 0, 0} : ((x / 2 + y / 2) % 2 ? a : b);
    }
  return image;
}

// A label as the interface draws one.
class Label : public engine::Component, public engine::Drawable {
 public:
  engine::DrawCommand command;
  void addDrawing(engine::DrawList& list) override { list.add(command); }
};

// The field of a battle in an engine drawing into an offscreen renderer.
struct Field {
  std::filesystem::path folder =
      std::filesystem::temp_directory_path() / ("tankwaves-render-bench-" + std::to_string(getpid()));
  std::unique_ptr<engine::Engine> engine;
  engine::FontSystem fonts;
  std::unique_ptr<engine::Renderer> renderer;

  Field() {
    std::filesystem::create_directories(folder);
    engine::Engine::Services s;
    s.store = engine::Store::open(folder / engine::kStoreFileName);
    engine = std::make_unique<engine::Engine>(std::move(s));
    fonts.addFont(kFont);
    renderer = engine::Renderer::createOffscreen(kWidth, kHeight);
    renderer->setFonts(&fonts);
    engine->setScreenSize({kWidth, kHeight});
    engine->setTextMeasure(&fonts);

    auto& images = engine->images();
    auto clip = [&](const char* name, std::vector<engine::Image> frames) {
      engine::ImageClip c;
      c.name = name;
      c.frames = std::move(frames);
      images.add(std::move(c));
    };
    clip("brick", {pattern(16, 16, {170, 70, 30, 255}, {120, 50, 20, 255}, false)});
    clip("tank", {pattern(16, 16, {220, 200, 40, 255}, {160, 140, 20, 255}, true),
                  pattern(16, 16, {160, 140, 20, 255}, {220, 200, 40, 255}, true)});
    clip("bullet", {pattern(4, 4, {255, 255, 255, 255}, {200, 200, 200, 255}, true)});

    auto& world = engine->world();
    world.create("Camera").add<engine::Camera>(13.1625f);
    for (int r = 0; r < 13; ++r)
      for (int c = 0; c < 15; ++c) {
        auto& tile = world.create("tile");
        tile.setPosition(engine::Vec2{-14.0f + 2 * c, 12.0f - 2 * r});
        tile.add<engine::SpriteRenderer>("brick");
      }
    for (int i = 0; i < 20; ++i) {
      auto& tank = world.create("tank");
      tank.setPosition(engine::Vec2{-13.0f + 1.3f * i, -11.0f + 1.1f * i});
      tank.setAngle(90.0f * (i % 4));
      tank.add<engine::SpriteRenderer>("tank").order = 2;
    }
    for (int i = 0; i < 15; ++i) {
      auto& bullet = world.create("bullet");
      bullet.setPosition(engine::Vec2{-12.0f + 1.7f * i, 6.0f - 0.9f * i});
      bullet.add<engine::SpriteRenderer>("bullet").order = 3;
    }
    for (int i = 0; i < kLabels; ++i) {
      auto& label = world.create("label").add<Label>();
      label.command.kind = engine::DrawCommand::Kind::Text;
      label.command.order = 1000;
      label.command.text = "SCORE " + std::to_string(100 * i);
      label.command.font = 0;
      label.command.fontSize = 32;
      label.command.dest = {20.0f + 160 * (i % 2), 20.0f + 80 * static_cast<float>(i / 2), 300, 60};
      label.command.hAlign = engine::HAlign::Left;
    }
  }
  ~Field() {
    renderer.reset();
    engine.reset();
    std::filesystem::remove_all(folder);
  }
};

void BM_FieldFrameThroughTheEngine(benchmark::State& state) {
  Field field;
  field.engine->onDraw = [&](const engine::DrawList& list) { field.renderer->draw(list, field.engine->images()); };
  field.engine->frame(1.0f / 60);  // textures and labels made
  for (auto _ : state) field.engine->frame(1.0f / 60);
  field.engine->onDraw = nullptr;
}
BENCHMARK(BM_FieldFrameThroughTheEngine)->Unit(benchmark::kMicrosecond);

// The same pictures at the same places, drawn with SDL alone: textures made once in the same
// format and blend modes as the renderer's (ARGB8888, no blending for opaque pictures), the
// destination rectangles and labels worked out beforehand, one copy call per picture.
void BM_FieldFramePlainSdl(benchmark::State& state) {
  Field field;
  engine::DrawList& list = field.engine->drawList();
  list.clear();
  field.engine->world().collectDrawing(list);

  SDL_Renderer* r = field.renderer->sdl();
  std::vector<SDL_Texture*> textures;  // by image id
  for (engine::ImageId id = 0; id < field.engine->images().count(); ++id) {
    const engine::Image& image = field.engine->images().clip(id).frames.front();
    std::vector<std::uint32_t> argb(image.pixels.size());
    SDL_ConvertPixels(image.width, image.height, SDL_PIXELFORMAT_RGBA32, image.pixels.data(), image.width * 4,
                      SDL_PIXELFORMAT_ARGB8888, argb.data(), image.width * 4);
    SDL_Texture* t = SDL_CreateTexture(r, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, image.width, image.height);
    SDL_UpdateTexture(t, nullptr, argb.data(), image.width * 4);
    bool opaque = true;
    for (const engine::Rgba& p : image.pixels) opaque = opaque && p.a == 255;
    SDL_SetTextureBlendMode(t, opaque ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    textures.push_back(t);
  }
  TTF_Font* font = TTF_OpenFont(kFont, 32);
  struct Copy {
    SDL_Texture* texture;
    SDL_Rect dest;
    double angle;
  };
  std::vector<Copy> copies;
  std::vector<SDL_Texture*> owned;
  for (const engine::DrawCommand& c : list.commands()) {
    if (c.kind == engine::DrawCommand::Kind::Image) {
      SDL_Rect d{static_cast<int>(c.dest.x), static_cast<int>(c.dest.y), static_cast<int>(c.dest.w + 0.5f),
                 static_cast<int>(c.dest.h + 0.5f)};
      copies.push_back({textures[static_cast<std::size_t>(c.image)], d, -c.angle});
    } else if (c.kind == engine::DrawCommand::Kind::Text) {
      SDL_Surface* s = TTF_RenderUTF8_Blended(font, c.text.c_str(), SDL_Color{255, 255, 255, 255});
      SDL_Texture* t = SDL_CreateTextureFromSurface(r, s);
      copies.push_back({t, {static_cast<int>(c.dest.x), static_cast<int>(c.dest.y), s->w, s->h}, 0});
      owned.push_back(t);
      SDL_FreeSurface(s);
    }
  }
  for (auto _ : state) {
    SDL_SetRenderDrawColor(r, 0, 0, 0, 255);
    SDL_RenderClear(r);
    for (const Copy& c : copies) {
      if (c.angle == 0)
        SDL_RenderCopy(r, c.texture, nullptr, &c.dest);
      else
        SDL_RenderCopyEx(r, c.texture, nullptr, &c.dest, c.angle, nullptr, SDL_FLIP_NONE);
    }
    SDL_RenderFlush(r);
  }
  state.counters["pictures"] = static_cast<double>(copies.size());
  for (SDL_Texture* t : owned) SDL_DestroyTexture(t);
  for (SDL_Texture* t : textures) SDL_DestroyTexture(t);
  TTF_CloseFont(font);
}
BENCHMARK(BM_FieldFramePlainSdl)->Unit(benchmark::kMicrosecond);

}  // namespace
