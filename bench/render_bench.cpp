// Drawing the game's own screens at 1920 × 1080 in the software renderer, against the same
// pictures issued as plain SDL calls in the same run; the ratio of each pair is the cost of the
// engine's drawing path (gathering the draw list from the world, ordering it, executing it).
//
// Screens: the menu; a generated field; a field of nothing but brick (every tile 16 pieces, the
// most commands a field draws); a battle-like frame: the generated field with 17 tanks and 20
// bullets made from the game's sprites, facing the four ways.
//
// The plain-SDL side gets everything worked out beforehand: the commands' order, the textures
// (made alike: same format, scaling and blend modes), the whole-pixel rectangles, the text lines, and
// which colour, alpha and blend changes a picture needs given what the one before it left set.
// Each frame it only issues the calls.
//
// Also here: a label whose text changes every frame, against one whose text stays (the cost of
// a change), and the memory a label changing every frame for a minute holds.
#include <SDL.h>
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "bench_engine.h"
#include "core/scene_numbers.h"
#include "engine/engine.h"
#include "engine/platform/fonts.h"
#include "engine/platform/renderer.h"
#include "engine/platform/sprite_renderer.h"
#include "engine/platform/text_texture_cache.h"
#include "engine/ui/ui_canvas.h"
#include "engine/ui/ui_label.h"
#include "engine/ui/ui_rect.h"
#include "engine/world/camera.h"
#include "engine/world/world.h"
#include "levels/level_grid.h"
#include "levels/slot_keys.h"
#include "levels/tile_code.h"
#include "scenes/game_assets.h"
#include "scenes/game_fonts.h"
#include "scenes/scene_registry.h"
#include "text/font_files.h"

namespace {

constexpr int kWidth = 1920, kHeight = 1080;
constexpr float kFrame = 1.0f / 60;

// The game as it starts: scenes, art and fonts, drawing into an offscreen renderer.
struct Game {
  BenchEngine bench;
  engine::FontSystem fonts;
  std::unique_ptr<engine::Renderer> renderer = engine::Renderer::createOffscreen(kWidth, kHeight);

  Game() {
    engine::Engine& e = *bench.engine;
    scenes::registerScenes(e.scenes());
    scenes::registerGameArt(e.images());
    scenes::GameFonts& f = scenes::gameFonts();
    f.latin = fonts.addFont(text::fontFile(text::FontFamily::Latin));
    f.cyrillic = fonts.addFont(text::fontFile(text::FontFamily::Cyrillic));
    f.japanese = fonts.addFont(text::fontFile(text::FontFamily::Japanese));
    renderer->setFonts(&fonts);
    e.setScreenSize({kWidth, kHeight});
    e.setTextMeasure(&fonts);
  }
  ~Game() {
    renderer.reset();
    bench.engine->setTextMeasure(nullptr);
    scenes::gameFonts() = {};
  }
  engine::Engine& engine() { return *bench.engine; }
  engine::World& world() { return bench.engine->world(); }

  void show(int scene, int frames = 10) {
    engine().loadScene(scene);
    for (int i = 0; i < frames; ++i) engine().frame(kFrame);
  }
  /// One frame's drawing through the engine: gather, order, execute.
  void drawThroughTheEngine() {
    engine::DrawList& list = engine().drawList();
    list.clear();
    world().collectDrawing(list);
    renderer->draw(list, engine().images());
  }
};

enum class Screen { Menu, RandomField, AllBrickField, Battle };

void setUp(Game& game, Screen screen) {
  switch (screen) {
    case Screen::Menu: game.show(core::Menu); break;
    case Screen::RandomField: game.show(core::RandomLevel); break;
    case Screen::AllBrickField: {
      levels::LevelGrid grid;
      for (auto& row : grid.cells) row.fill(levels::kBrick);
      game.engine().store().setString(levels::slotKey(1), levels::writeLevelText(grid));
      game.engine().store().setInt("LevelsEditLoad", 1);
      game.show(core::CustomBattle);
      break;
    }
    case Screen::Battle: {
      game.show(core::RandomLevel);
      // Tanks of every kind, facing the four ways, and bullets in flight, where a battle has them.
      const char* tanks[] = {"tank.player.0", "tank.enemy.1", "tank.enemy.2",
                             "tank.enemy.3",  "tank.enemy.4", "tank.enemy.1.bonus"};
      for (int i = 0; i < 17; ++i) {
        auto& tank = game.world().create("BenchTank");
        const float x = -11.0f + 1.6f * static_cast<float>(i), y = -10.0f + 1.3f * static_cast<float>(i % 13);
        tank.setPosition(engine::Vec3{x, y, 0});
        tank.setAngle(90.0f * static_cast<float>(i % 4));
        auto& sprite = tank.add<engine::SpriteRenderer>(std::string(tanks[i % 6]));
        sprite.order = 2;
      }
      for (int i = 0; i < 20; ++i) {
        auto& bullet = game.world().create("BenchBullet");
        bullet.setPosition(engine::Vec3{-12.0f + 1.4f * static_cast<float>(i), 9.0f - 1.1f * static_cast<float>(i), 0});
        bullet.setAngle(90.0f * static_cast<float>(i % 4));
        bullet.add<engine::SpriteRenderer>(std::string("bullet")).order = 3;
      }
      for (int i = 0; i < 3; ++i) game.engine().frame(kFrame);
      break;
    }
  }
}

// --- the plain-SDL replay of one frame's commands ---

float aligned(float start, float span, float size, int alignment) {
  if (alignment == 0) return std::round(start);
  if (alignment == 2) return std::round(start + span - size);
  return std::round(start + (span - size) / 2);
}

SDL_FRect snapped(const engine::RectF& r) {
  float x0 = std::round(r.x), y0 = std::round(r.y);
  float x1 = std::round(r.x + r.w), y1 = std::round(r.y + r.h);
  if (x1 <= x0) x1 = x0 + 1;
  if (y1 <= y0) y1 = y0 + 1;
  return {x0, y0, x1 - x0, y1 - y0};
}

struct Op {
  SDL_Texture* texture = nullptr;  // null: a filled rectangle
  bool wholeSource = true;
  SDL_Rect source{};
  SDL_FRect dest{};
  double angle = 0;
  bool flip = false;
  engine::Color color;
  SDL_BlendMode blend = SDL_BLENDMODE_NONE;
  bool setColor = false, setBlend = false;  // what this picture must change before it is drawn
};

struct Replay {
  engine::Color clear;
  std::vector<Op> ops;
  std::vector<SDL_Texture*> owned;
  std::unique_ptr<engine::TextTextureCache> text;  // the text lines' textures, made once

  void run(SDL_Renderer* r) const {
    SDL_SetRenderDrawBlendMode(r, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(r, clear.r, clear.g, clear.b, 255);
    SDL_RenderClear(r);
    for (const Op& op : ops) {
      if (!op.texture) {
        SDL_SetRenderDrawBlendMode(r, op.blend);
        SDL_SetRenderDrawColor(r, op.color.r, op.color.g, op.color.b, op.color.a);
        SDL_RenderFillRectF(r, &op.dest);
        continue;
      }
      if (op.setColor) {
        SDL_SetTextureColorMod(op.texture, op.color.r, op.color.g, op.color.b);
        SDL_SetTextureAlphaMod(op.texture, op.color.a);
      }
      if (op.setBlend) SDL_SetTextureBlendMode(op.texture, op.blend);
      const SDL_Rect* source = op.wholeSource ? nullptr : &op.source;
      if (op.angle == 0 && !op.flip)
        SDL_RenderCopyF(r, op.texture, source, &op.dest);
      else
        SDL_RenderCopyExF(r, op.texture, source, &op.dest, op.angle, nullptr,
                          op.flip ? SDL_FLIP_HORIZONTAL : SDL_FLIP_NONE);
    }
    SDL_RenderFlush(r);
  }
  ~Replay() {
    for (SDL_Texture* t : owned) SDL_DestroyTexture(t);
  }
};

// Works out the SDL calls of the list's commands: the same pictures, places, order and state.
std::unique_ptr<Replay> makeReplay(Game& game, const engine::DrawList& list) {
  auto replay = std::make_unique<Replay>();
  SDL_Renderer* r = game.renderer->sdl();
  const engine::ImageLibrary& images = game.engine().images();
  replay->text = std::make_unique<engine::TextTextureCache>(r);

  // One texture per clip frame, in the renderer's format and blend mode.
  struct Frames {
    std::vector<SDL_Texture*> textures;
    std::vector<bool> opaque;
  };
  std::vector<Frames> clips(static_cast<std::size_t>(images.count()));
  for (engine::ImageId id = 0; id < images.count(); ++id) {
    for (const engine::Image& image : images.clip(id).frames) {
      std::vector<std::uint32_t> argb(image.pixels.size());
      SDL_ConvertPixels(image.width, image.height, SDL_PIXELFORMAT_RGBA32, image.pixels.data(), image.width * 4,
                        SDL_PIXELFORMAT_ARGB8888, argb.data(), image.width * 4);
      SDL_Texture* t =
          SDL_CreateTexture(r, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, image.width, image.height);
      SDL_SetTextureScaleMode(t, SDL_ScaleModeNearest);
      SDL_UpdateTexture(t, nullptr, argb.data(), image.width * 4);
      bool opaque = std::all_of(image.pixels.begin(), image.pixels.end(), [](engine::Rgba p) { return p.a == 255; });
      SDL_SetTextureBlendMode(t, opaque ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
      clips[static_cast<std::size_t>(id)].textures.push_back(t);
      clips[static_cast<std::size_t>(id)].opaque.push_back(opaque);
      replay->owned.push_back(t);
    }
  }

  std::vector<const engine::DrawCommand*> sorted = list.sorted();
  replay->clear = game.renderer->clearColor();
  std::size_t first = 0;
  if (!sorted.empty()) {
    const engine::DrawCommand& bottom = *sorted.front();
    const SDL_FRect d = snapped(bottom.dest);
    if (bottom.kind == engine::DrawCommand::Kind::Fill && bottom.tint.a == 255 && d.x <= 0 && d.y <= 0 &&
        d.x + d.w >= kWidth && d.y + d.h >= kHeight) {
      replay->clear = bottom.tint;
      first = 1;
    }
  }
  for (std::size_t k = first; k < sorted.size(); ++k) {
    const engine::DrawCommand& c = *sorted[k];
    if (c.kind == engine::DrawCommand::Kind::Fill) {
      if (!(c.dest.w > 0 && c.dest.h > 0) || c.tint.a == 0) continue;
      Op op;
      op.dest = snapped(c.dest);
      op.color = c.tint;
      op.blend = c.tint.a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND;
      replay->ops.push_back(op);
    } else if (c.kind == engine::DrawCommand::Kind::Image) {
      if (c.image < 0 || c.image >= images.count() || !(c.dest.w > 0 && c.dest.h > 0) || c.tint.a == 0) continue;
      const Frames& f = clips[static_cast<std::size_t>(c.image)];
      const int count = static_cast<int>(f.textures.size());
      const std::size_t frame = static_cast<std::size_t>(((c.frame % count) + count) % count);
      Op op;
      op.texture = f.textures[frame];
      op.color = c.tint;
      op.blend = f.opaque[frame] && c.tint.a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND;
      const SDL_FRect d = snapped(c.dest);
      const engine::ImageClip& clip = images.clip(c.image);
      if (clip.nineSliceBorder > 0) {
        const int tw = clip.frames[0].width, th = clip.frames[0].height;
        const int b = std::min({clip.nineSliceBorder, tw / 2, th / 2});
        const float scale = c.sliceScale > 0 ? std::max(1.0f, std::round(c.sliceScale))
                                             : std::max(1.0f, std::floor(std::min(d.w / tw, d.h / th)));
        const float corner = std::min({b * scale, std::floor(d.w / 2), std::floor(d.h / 2)});
        const int se[4] = {0, b, tw - b, tw}, sr[4] = {0, b, th - b, th};
        const float de[4] = {d.x, d.x + corner, d.x + d.w - corner, d.x + d.w};
        const float dr[4] = {d.y, d.y + corner, d.y + d.h - corner, d.y + d.h};
        for (int row = 0; row < 3; ++row)
          for (int col = 0; col < 3; ++col) {
            Op piece = op;
            piece.wholeSource = false;
            piece.source = {se[col], sr[row], se[col + 1] - se[col], sr[row + 1] - sr[row]};
            piece.dest = {de[col], dr[row], de[col + 1] - de[col], dr[row + 1] - dr[row]};
            if (piece.source.w <= 0 || piece.source.h <= 0 || piece.dest.w <= 0 || piece.dest.h <= 0) continue;
            replay->ops.push_back(piece);
          }
        continue;
      }
      op.dest = d;
      op.angle = -c.angle;
      op.flip = c.flipX;
      replay->ops.push_back(op);
    } else {
      if (c.text.empty() || c.tint.a == 0) continue;
      const int size = engine::FontSystem::pixelSize(c.fontSize);
      if (size < 1) continue;
      const int wrap = c.wrap ? engine::FontSystem::wrapPixels(c.dest.w) : 0;
      const auto& label = replay->text->get(game.fonts, c.text, c.font, size, wrap);
      const int h = static_cast<int>(c.hAlign), v = static_cast<int>(c.vAlign);
      const float boxX = aligned(c.dest.x, c.dest.w, static_cast<float>(label.width), h);
      const float boxY = aligned(c.dest.y, c.dest.h, static_cast<float>(label.height), v);
      for (const auto& line : label.lines) {
        if (!line.texture) continue;
        Op op;
        op.texture = line.texture;
        op.color = c.tint;
        op.blend = SDL_BLENDMODE_BLEND;
        op.dest = {aligned(boxX, static_cast<float>(label.width), static_cast<float>(line.width), h),
                   boxY + static_cast<float>(line.y), static_cast<float>(line.width), static_cast<float>(line.height)};
        replay->ops.push_back(op);
      }
    }
  }
  // Which state each picture changes: what its texture was left with by its previous use, round
  // the frame, as frames repeat. The first run sets every state once.
  std::map<SDL_Texture*, std::pair<engine::Color, SDL_BlendMode>> state;
  for (Op& op : replay->ops) {
    if (!op.texture) continue;
    op.setColor = op.setBlend = true;
    state[op.texture] = {op.color, op.blend};
  }
  replay->run(r);
  for (Op& op : replay->ops) {
    if (!op.texture) continue;
    auto& [color, mode] = state[op.texture];
    op.setColor = !(color == op.color);
    op.setBlend = mode != op.blend;
    color = op.color;
    mode = op.blend;
  }
  return replay;
}

void drawScreen(benchmark::State& state, Screen screen, bool plain) {
  Game game;
  setUp(game, screen);
  game.drawThroughTheEngine();  // textures uploaded, labels rasterised
  game.drawThroughTheEngine();
  engine::DrawList& list = game.engine().drawList();
  std::unique_ptr<Replay> replay;
  if (plain) {
    replay = makeReplay(game, list);
    // The replay draws the very picture the engine draws.
    const SDL_Surface* target = game.renderer->target();
    const auto* pixels = static_cast<const std::uint32_t*>(target->pixels);
    replay->run(game.renderer->sdl());
    const std::vector<std::uint32_t> plainPicture(pixels, pixels + std::ptrdiff_t{kWidth} * kHeight);
    game.drawThroughTheEngine();
    long differing = 0;
    for (int i = 0; i < kWidth * kHeight; ++i) differing += plainPicture[static_cast<std::size_t>(i)] != pixels[i];
    state.counters["differing_pixels"] = static_cast<double>(differing);
  }
  for (auto _ : state) {
    if (plain)
      replay->run(game.renderer->sdl());
    else
      game.drawThroughTheEngine();
  }
  state.counters["commands"] = static_cast<double>(list.size());
  if (replay) state.counters["sdl_draws"] = static_cast<double>(replay->ops.size());
}

void BM_DrawMenu_Engine(benchmark::State& s) { drawScreen(s, Screen::Menu, false); }
void BM_DrawMenu_PlainSdl(benchmark::State& s) { drawScreen(s, Screen::Menu, true); }
void BM_DrawRandomField_Engine(benchmark::State& s) { drawScreen(s, Screen::RandomField, false); }
void BM_DrawRandomField_PlainSdl(benchmark::State& s) { drawScreen(s, Screen::RandomField, true); }
void BM_DrawAllBrickField_Engine(benchmark::State& s) { drawScreen(s, Screen::AllBrickField, false); }
void BM_DrawAllBrickField_PlainSdl(benchmark::State& s) { drawScreen(s, Screen::AllBrickField, true); }
void BM_DrawBattle_Engine(benchmark::State& s) { drawScreen(s, Screen::Battle, false); }
void BM_DrawBattle_PlainSdl(benchmark::State& s) { drawScreen(s, Screen::Battle, true); }
BENCHMARK(BM_DrawMenu_Engine)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_DrawMenu_PlainSdl)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_DrawRandomField_Engine)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_DrawRandomField_PlainSdl)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_DrawAllBrickField_Engine)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_DrawAllBrickField_PlainSdl)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_DrawBattle_Engine)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_DrawBattle_PlainSdl)->Unit(benchmark::kMicrosecond);

// --- text that changes ---

// A label on a canvas of the game's screen, drawn by whole engine frames as a window run draws.
struct LabelFrame {
  Game game;
  engine::UiLabel* label = nullptr;
  explicit LabelFrame(float size) {
    engine::Object& canvas = game.world().create("Canvas");
    canvas.add<engine::Canvas>();
    engine::Object& o = game.world().create("Label", &canvas);
    o.add<engine::UiRect>().pinAt({0, 0}, {100, 100}, {1200, 200});
    label = &o.add<engine::UiLabel>();
    label->font = scenes::gameFonts().latin;
    label->fontSize = size;
    label->text = "SCORE 0";
    game.engine().onDraw = [this](const engine::DrawList& list) {
      game.renderer->draw(list, game.engine().images());
      game.fonts.newFrame();
    };
    frame();
  }
  ~LabelFrame() { game.engine().onDraw = nullptr; }
  void frame() { game.engine().frame(kFrame); }
};

long residentBytes() {
  long pages = 0, resident = 0;
  if (FILE* f = std::fopen("/proc/self/statm", "r")) {
    if (std::fscanf(f, "%ld %ld", &pages, &resident) != 2) resident = 0;
    std::fclose(f);
  }
  return resident * sysconf(_SC_PAGESIZE);
}

// One frame with the label's text new (laid out, rasterised, uploaded) or as it was.
void labelFrame(benchmark::State& state, bool changes) {
  LabelFrame f(static_cast<float>(state.range(0)));
  long n = 0;
  for (auto _ : state) {
    if (changes) f.label->text = "SCORE " + std::to_string(++n);
    f.frame();
  }
}
void BM_LabelFrame_TextChanges(benchmark::State& s) { labelFrame(s, true); }
void BM_LabelFrame_TextStays(benchmark::State& s) { labelFrame(s, false); }
BENCHMARK(BM_LabelFrame_TextChanges)->Arg(32)->Arg(64)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_LabelFrame_TextStays)->Arg(32)->Arg(64)->Unit(benchmark::kMicrosecond);

// A minute of frames (3,600) with a new text every frame: what the text textures and the whole
// process hold more at the end than after the first second.
void BM_LabelChangingEveryFrameForAMinute(benchmark::State& state) {
  for (auto _ : state) {
    LabelFrame f(static_cast<float>(state.range(0)));
    long n = 0;
    for (int i = 0; i < 60; ++i) {
      f.label->text = "SCORE " + std::to_string(++n);
      f.frame();
    }
    const long rss = residentBytes();
    const auto cache = static_cast<long>(f.game.renderer->textCache().bytes());
    long most = 0;
    for (int i = 60; i < 3600; ++i) {
      f.label->text = "SCORE " + std::to_string(++n);
      f.frame();
      most = std::max(most, residentBytes());
    }
    state.counters["rss_growth_MB"] = static_cast<double>(most - rss) / (1 << 20);
    state.counters["cache_growth_MB"] =
        static_cast<double>(static_cast<long>(f.game.renderer->textCache().bytes()) - cache) / (1 << 20);
  }
}
BENCHMARK(BM_LabelChangingEveryFrameForAMinute)->Arg(32)->Arg(64)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
