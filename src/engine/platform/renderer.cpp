#include "engine/platform/renderer.h"

#include "engine/file_write.h"

#include <SDL_hints.h>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <utility>

#include "engine/platform/png_encoder.h"
#include "engine/platform/renderer_choice.h"

namespace engine {

namespace {

// A texture's colour and alpha modulation before anything is known of it (no drawn tint has
// alpha 0).
constexpr Color kUnknownTint{0, 0, 0, 0};

// The nearest whole number, halves up; inline, as every picture's four edges take it (std::round
// is a library call). Beyond the range of an int, or not a number, std::round's answer.
inline float nearest(float v) {
  if (!(v > -1e9f && v < 1e9f)) return std::round(v);
  const float t = v + 0.5f;
  const int i = static_cast<int>(t);  // toward zero
  return static_cast<float>(t < static_cast<float>(i) ? i - 1 : i);
}

// Whole-pixel edges: each edge rounds on its own, so rectangles that touch in world space touch
// on screen, and a visible rectangle never shrinks to nothing.
SDL_FRect snapped(const RectF& r) {
  float x0 = nearest(r.x), y0 = nearest(r.y);
  float x1 = nearest(r.x + r.w), y1 = nearest(r.y + r.h);
  if (x1 <= x0) x1 = x0 + 1;
  if (y1 <= y0) y1 = y0 + 1;
  return {x0, y0, x1 - x0, y1 - y0};
}

// Where a box of `size` starts inside [start, start + span) for an alignment (0 left or top,
// 1 centre, 2 right or bottom), on a whole pixel.
float aligned(float start, float span, float size, int alignment) {
  if (alignment == 0) return std::round(start);
  if (alignment == 2) return std::round(start + span - size);
  return std::round(start + (span - size) / 2);
}

bool same(const DrawCommand& a, const DrawCommand& b) {
  return a.kind == b.kind && a.order == b.order && a.dest == b.dest && a.angle == b.angle && a.tint == b.tint &&
         a.image == b.image && a.frame == b.frame && a.flipX == b.flipX && a.text == b.text && a.font == b.font &&
         a.fontSize == b.fontSize && a.hAlign == b.hAlign && a.vAlign == b.vAlign && a.wrap == b.wrap;
}

constexpr Uint32 kTextureFormat = SDL_PIXELFORMAT_ARGB8888;

// Whether an OpenGL renderer runs on Mesa's processor rasterisers rather than a graphics chip.
bool openGlOnTheProcessor(SDL_Renderer* renderer) {
  SDL_RendererInfo info;
  if (SDL_GetRendererInfo(renderer, &info) != 0 || !info.name) return false;
  const std::string name = info.name;
  if (name != "opengl" && name != "opengles2" && name != "opengles") return false;
  // The renderer's context is current once it is made.
  using GetString = const unsigned char* (*)(unsigned int);
  auto getString = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
  constexpr unsigned int kGlRenderer = 0x1F01;
  const unsigned char* text = getString ? getString(kGlRenderer) : nullptr;
  if (!text) return false;
  const std::string gl = reinterpret_cast<const char*>(text);
  for (const char* soft : {"llvmpipe", "softpipe", "Software Rasterizer", "swrast"})
    if (gl.find(soft) != std::string::npos) return true;
  return false;
}

void modulate(SDL_Texture* texture, Color tint) {
  SDL_SetTextureColorMod(texture, tint.r, tint.g, tint.b);
  SDL_SetTextureAlphaMod(texture, tint.a);
}

}  // namespace

Renderer::Renderer(SDL_Renderer* renderer, SDL_Window* window, SDL_Surface* target)
    : renderer_(renderer), window_(window), target_(target), textCache_(std::make_unique<TextTextureCache>(renderer)) {
  SDL_RendererInfo info;
  if (SDL_GetRendererInfo(renderer_, &info) == 0) vsync_ = (info.flags & SDL_RENDERER_PRESENTVSYNC) != 0;
}

std::unique_ptr<Renderer> Renderer::createForWindow(SDL_Window* window, bool vsync) {
  // Textures made from here on scale with the nearest pixel.
  SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "0");
  const Uint32 vsyncFlag = vsync ? SDL_RENDERER_PRESENTVSYNC : 0;
  RendererChoice choice = chooseRenderer(probeGraphics(window));
  // SDL's software renderer draws straight into the window's pixels; without this hint SDL would
  // put them through an OpenGL texture and load the driver after all.
  auto software = [&] {
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    SDL_Renderer* r = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE | vsyncFlag);
    return r ? r : SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
  };
  SDL_Renderer* r = nullptr;
  if (choice.software) {
    r = software();
  } else {
    r = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | vsyncFlag);
    // OpenGL that turns out to run on the processor all the same (a virtual graphics device
    // without 3D) costs several times SDL's software renderer. A driver the user chose is kept.
    if (r && !choice.asked && openGlOnTheProcessor(r)) {
      SDL_DestroyRenderer(r);
      choice = {true, false, "OpenGL runs on the processor"};
      r = software();
    } else if (!r) {
      choice = {true, choice.asked, "no accelerated renderer"};
      r = software();
    }
  }
  if (!r) throw std::runtime_error(std::string("cannot make a renderer for the window: ") + SDL_GetError());
  auto out = std::unique_ptr<Renderer>(new Renderer(r, window, nullptr));
  out->choice_ = std::move(choice.reason);
  return out;
}

std::unique_ptr<Renderer> Renderer::createOffscreen(int width, int height) {
  if (width <= 0 || height <= 0) throw std::runtime_error("an offscreen renderer needs a size above 0");
  SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "0");
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, kTextureFormat);
  if (!surface) throw std::runtime_error(std::string("cannot make an offscreen surface: ") + SDL_GetError());
  SDL_Renderer* r = SDL_CreateSoftwareRenderer(surface);
  if (!r) {
    SDL_FreeSurface(surface);
    throw std::runtime_error(std::string("cannot make a software renderer: ") + SDL_GetError());
  }
  return std::unique_ptr<Renderer>(new Renderer(r, nullptr, surface));
}

Renderer::~Renderer() {
  textCache_.reset();
  for (ClipTextures& clip : clips_)
    for (FrameTexture& f : clip.frames)
      if (f.texture) SDL_DestroyTexture(f.texture);
  SDL_DestroyRenderer(renderer_);
  if (target_) SDL_FreeSurface(target_);
}

void Renderer::setFonts(const FontSystem* fonts) {
  if (fonts != fonts_) {
    textCache_->clear();
    lastValid_ = false;
  }
  fonts_ = fonts;
}

Vec2 Renderer::outputSize() const {
  int w = 0, h = 0;
  SDL_GetRendererOutputSize(renderer_, &w, &h);
  return {static_cast<float>(w), static_cast<float>(h)};
}

Vec2 Renderer::windowScale() const {
  if (!window_) return {1, 1};
  int ww = 0, wh = 0;
  SDL_GetWindowSize(window_, &ww, &wh);
  Vec2 out = outputSize();
  if (ww <= 0 || wh <= 0) return {1, 1};
  return {out.x / static_cast<float>(ww), out.y / static_cast<float>(wh)};
}

void Renderer::upload(const ImageLibrary& images) {
  if (uploadedLibrary_ == &images && uploadedVersion_ == images.version()) return;
  uploadedLibrary_ = &images;
  uploadedVersion_ = images.version();
  clips_.resize(static_cast<std::size_t>(images.count()));
  for (ImageId id = 0; id < images.count(); ++id) {
    const ImageClip& clip = images.clip(id);
    ClipTextures& out = clips_[static_cast<std::size_t>(id)];
    const int w = clip.frames.front().width, h = clip.frames.front().height;
    // A texture of the same size is filled again; any other is made anew.
    if (w != out.width || h != out.height) {
      for (FrameTexture& f : out.frames)
        if (f.texture) SDL_DestroyTexture(f.texture);
      out.frames.clear();
    }
    for (std::size_t f = clip.frames.size(); f < out.frames.size(); ++f)
      if (out.frames[f].texture) SDL_DestroyTexture(out.frames[f].texture);
    out.frames.resize(clip.frames.size());
    for (FrameTexture& f : out.frames) {
      f.opaque = false;
      f.tint = kUnknownTint;  // filled again below: set anew at its next picture
      f.blend = SDL_BLENDMODE_INVALID;
    }
    out.width = w;
    out.height = h;
    out.nineSliceBorder = clip.nineSliceBorder;
    for (std::size_t f = 0; f < clip.frames.size(); ++f) {
      const Image& image = clip.frames[f];
      if (image.width != w || image.height != h || w <= 0 || h <= 0) continue;  // a malformed clip draws nothing
      SDL_Texture*& t = out.frames[f].texture;
      if (!t) {
        t = SDL_CreateTexture(renderer_, kTextureFormat, SDL_TEXTUREACCESS_STATIC, w, h);
        if (!t) continue;
        SDL_SetTextureScaleMode(t, SDL_ScaleModeNearest);
      }
      converted_.resize(static_cast<std::size_t>(w) * h);
      SDL_ConvertPixels(w, h, SDL_PIXELFORMAT_RGBA32, image.pixels.data(), w * 4, kTextureFormat, converted_.data(),
                        w * 4);
      SDL_UpdateTexture(t, nullptr, converted_.data(), w * 4);
      bool opaque = true;
      for (const Rgba& p : image.pixels) opaque = opaque && p.a == 255;
      out.frames[f].opaque = opaque;
    }
  }
}

void Renderer::sortCommands(std::span<const DrawCommand> commands) {
  // The order of DrawList::sorted() without its allocations: by order, then by insertion. A
  // frame holds few distinct orders (the background, a few sprite layers, the interface's), so
  // the commands are counted into one bucket per order rather than compared with each other.
  order_.resize(commands.size());
  levels_.clear();
  bool ascending = true;
  int previous = 0;
  for (std::size_t i = 0; i < commands.size(); ++i) {
    const int o = commands[i].order;
    if (i > 0 && o == previous) continue;
    if (i > 0 && o < previous) ascending = false;
    previous = o;
    auto at = std::lower_bound(levels_.begin(), levels_.end(), o);
    if (at == levels_.end() || *at != o) levels_.insert(at, o);
    if (levels_.size() > kMaxBuckets) break;
  }
  if (ascending && levels_.size() <= kMaxBuckets) {
    for (std::size_t i = 0; i < commands.size(); ++i) order_[i] = static_cast<std::uint32_t>(i);
    return;
  }
  if (levels_.size() > kMaxBuckets) {
    // Many distinct orders: a sort by comparison, ties by insertion (std::sort allocates nothing).
    for (std::size_t i = 0; i < commands.size(); ++i) order_[i] = static_cast<std::uint32_t>(i);
    std::sort(order_.begin(), order_.end(), [&](std::uint32_t a, std::uint32_t b) {
      const int oa = commands[a].order, ob = commands[b].order;
      return oa != ob ? oa < ob : a < b;
    });
    return;
  }
  bucketOf_.resize(commands.size());
  starts_.assign(levels_.size() + 1, 0);
  std::size_t bucket = 0;
  for (std::size_t i = 0; i < commands.size(); ++i) {
    const int o = commands[i].order;
    if (levels_[bucket] != o)
      bucket = static_cast<std::size_t>(std::lower_bound(levels_.begin(), levels_.end(), o) - levels_.begin());
    bucketOf_[i] = static_cast<std::uint16_t>(bucket);
    ++starts_[bucket + 1];
  }
  for (std::size_t b = 1; b < starts_.size(); ++b) starts_[b] += starts_[b - 1];
  for (std::size_t i = 0; i < commands.size(); ++i) order_[starts_[bucketOf_[i]]++] = static_cast<std::uint32_t>(i);
}

void Renderer::draw(const DrawList& list, const ImageLibrary& images) {
  upload(images);
  textCache_->newFrame();

  const auto commands = list.commands();
  sortCommands(commands);

  // An opaque fill of the whole output at the bottom is the clear colour: one pass, not two.
  Color clear = clearColor_;
  std::size_t first = 0;
  const Vec2 size = outputSize();
  if (!order_.empty()) {
    const DrawCommand& bottom = commands[order_.front()];
    const SDL_FRect d = snapped(bottom.dest);
    if (bottom.kind == DrawCommand::Kind::Fill && bottom.tint.a == 255 && d.x <= 0 && d.y <= 0 && d.x + d.w >= size.x &&
        d.y + d.h >= size.y) {
      clear = bottom.tint;
      first = 1;
    }
  }
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
  SDL_SetRenderDrawColor(renderer_, clear.r, clear.g, clear.b, 255);
  SDL_RenderClear(renderer_);

  for (std::size_t k = first; k < order_.size(); ++k) {
    const DrawCommand& c = commands[order_[k]];
    switch (c.kind) {
      case DrawCommand::Kind::Image: drawImage(c); break;
      case DrawCommand::Kind::Fill: drawFill(c); break;
      case DrawCommand::Kind::Text: drawText(c); break;
    }
  }
  // The software renderer batches; the surface holds the frame only once the batch has run.
  if (target_) SDL_RenderFlush(renderer_);
  if (window_) {
    last_.clear();  // the list keeps its slots and their strings' storage
    for (const DrawCommand& c : commands) last_.add(c);
    lastSize_ = outputSize();
    lastClear_ = clearColor_;
    lastValid_ = true;
  }
}

bool Renderer::unchanged(const DrawList& list, const ImageLibrary& images) const {
  if (!window_ || !lastValid_ || uploadedLibrary_ != &images || uploadedVersion_ != images.version()) return false;
  if (!(lastClear_ == clearColor_) || !(lastSize_ == outputSize())) return false;
  const auto commands = list.commands();
  const auto last = last_.commands();
  if (commands.size() != last.size()) return false;
  for (std::size_t i = 0; i < commands.size(); ++i)
    if (!same(commands[i], last[i])) return false;
  return true;
}

void Renderer::present() {
  if (!target_) SDL_RenderPresent(renderer_);
}

void Renderer::drawImage(const DrawCommand& c) {
  if (c.image < 0 || static_cast<std::size_t>(c.image) >= clips_.size()) return;
  if (!(c.dest.w > 0 && c.dest.h > 0) || c.tint.a == 0) return;
  ClipTextures& clip = clips_[static_cast<std::size_t>(c.image)];
  if (clip.frames.empty()) return;
  const int count = static_cast<int>(clip.frames.size());
  const std::size_t frame = static_cast<std::size_t>(((c.frame % count) + count) % count);
  FrameTexture& f = clip.frames[frame];
  SDL_Texture* texture = f.texture;
  if (!texture) return;
  // Only what changed since this texture's last picture is set again.
  if (!(f.tint == c.tint)) {
    modulate(texture, c.tint);
    f.tint = c.tint;
  }
  const SDL_BlendMode blend = f.opaque && c.tint.a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND;
  if (f.blend != blend) {
    SDL_SetTextureBlendMode(texture, blend);
    f.blend = blend;
  }
  const SDL_FRect dest = snapped(c.dest);
  if (clip.nineSliceBorder > 0) {
    drawNineSlice(texture, clip, dest, c.sliceScale);
  } else if (c.angle == 0 && !c.flipX) {
    SDL_RenderCopyF(renderer_, texture, nullptr, &dest);
  } else {
    // SDL turns clockwise on a screen whose y points down: the same turn as ours, negated.
    SDL_RenderCopyExF(renderer_, texture, nullptr, &dest, -static_cast<double>(c.angle), nullptr,
                      c.flipX ? SDL_FLIP_HORIZONTAL : SDL_FLIP_NONE);
  }
}

void Renderer::drawNineSlice(SDL_Texture* texture, const ClipTextures& clip, const SDL_FRect& d, float sliceScale) {
  const int tw = clip.width, th = clip.height;
  const int b = std::min({clip.nineSliceBorder, tw / 2, th / 2});
  // Corners at a whole scale, so their pixels stay square: the one asked for, else the largest at
  // which the picture fits the box; never more than half the box.
  float scale = sliceScale > 0 ? std::max(1.0f, std::round(sliceScale))
                               : std::max(1.0f, std::floor(std::min(d.w / tw, d.h / th)));
  float corner = std::min({b * scale, std::floor(d.w / 2), std::floor(d.h / 2)});
  const int srcEdges[4] = {0, b, tw - b, tw};
  const int srcRows[4] = {0, b, th - b, th};
  const float dstEdges[4] = {d.x, d.x + corner, d.x + d.w - corner, d.x + d.w};
  const float dstRows[4] = {d.y, d.y + corner, d.y + d.h - corner, d.y + d.h};
  for (int row = 0; row < 3; ++row) {
    for (int col = 0; col < 3; ++col) {
      SDL_Rect src{srcEdges[col], srcRows[row], srcEdges[col + 1] - srcEdges[col], srcRows[row + 1] - srcRows[row]};
      SDL_FRect dst{dstEdges[col], dstRows[row], dstEdges[col + 1] - dstEdges[col], dstRows[row + 1] - dstRows[row]};
      if (src.w <= 0 || src.h <= 0 || dst.w <= 0 || dst.h <= 0) continue;
      SDL_RenderCopyF(renderer_, texture, &src, &dst);
    }
  }
}

void Renderer::drawFill(const DrawCommand& c) {
  if (!(c.dest.w > 0 && c.dest.h > 0) || c.tint.a == 0) return;
  const SDL_FRect dest = snapped(c.dest);
  SDL_SetRenderDrawBlendMode(renderer_, c.tint.a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
  SDL_SetRenderDrawColor(renderer_, c.tint.r, c.tint.g, c.tint.b, c.tint.a);
  SDL_RenderFillRectF(renderer_, &dest);
}

void Renderer::drawText(const DrawCommand& c) {
  if (!fonts_ || c.text.empty() || c.tint.a == 0) return;
  const int size = FontSystem::pixelSize(c.fontSize);
  if (size < 1) return;
  const int wrap = c.wrap ? FontSystem::wrapPixels(c.dest.w) : 0;
  const TextTextureCache::Label& label = textCache_->get(*fonts_, c.text, c.font, size, wrap, c.owner);
  const int h = static_cast<int>(c.hAlign), v = static_cast<int>(c.vAlign);
  const float boxX = aligned(c.dest.x, c.dest.w, static_cast<float>(label.width), h);
  const float boxY = aligned(c.dest.y, c.dest.h, static_cast<float>(label.height), v);
  for (const TextTextureCache::Line& line : label.lines) {
    if (!line.texture) continue;
    modulate(line.texture, c.tint);
    SDL_FRect dest{aligned(boxX, static_cast<float>(label.width), static_cast<float>(line.width), h),
                   boxY + static_cast<float>(line.y), static_cast<float>(line.width), static_cast<float>(line.height)};
    SDL_RenderCopyF(renderer_, line.texture, nullptr, &dest);
  }
}

namespace {

// A PNG of `surface` written to `file` through the whole-file writer: the encoder reports no
// failed write of its own stream, so the picture is made in memory first.
std::string savePng(SDL_Surface* surface, const std::filesystem::path& file) {
  std::string bytes;
  SDL_RWops* out = SDL_AllocRW();
  if (!out) return std::string("cannot encode the PNG: ") + SDL_GetError();
  out->type = SDL_RWOPS_UNKNOWN;
  out->hidden.unknown.data1 = &bytes;
  out->size = [](SDL_RWops* rw) -> Sint64 {
    return static_cast<Sint64>(static_cast<std::string*>(rw->hidden.unknown.data1)->size());
  };
  out->seek = [](SDL_RWops* rw, Sint64, int) -> Sint64 {
    return static_cast<Sint64>(static_cast<std::string*>(rw->hidden.unknown.data1)->size());
  };
  out->read = [](SDL_RWops*, void*, size_t, size_t) -> size_t { return 0; };
  out->write = [](SDL_RWops* rw, const void* data, size_t size, size_t count) -> size_t {
    static_cast<std::string*>(rw->hidden.unknown.data1)->append(static_cast<const char*>(data), size * count);
    return count;
  };
  out->close = [](SDL_RWops* rw) -> int {
    SDL_FreeRW(rw);
    return 0;
  };
  if (std::string error = encodePng(surface, out); !error.empty()) return error;
  return writeWholeFile(file, bytes);
}

// Swaps the red and blue bytes of every pixel: ARGB8888 and RGBA32 (ABGR8888 in memory on a
// little-endian machine) differ in nothing else.
void swapRedAndBlue(SDL_Surface* surface) {
  for (int y = 0; y < surface->h; ++y) {
    auto* p = static_cast<std::uint8_t*>(surface->pixels) + static_cast<std::ptrdiff_t>(y) * surface->pitch;
    for (int x = 0; x < surface->w; ++x, p += 4) std::swap(p[0], p[2]);
  }
}

// A PNG of an ARGB8888 surface. SDL_image writes RGBA bytes and would make a converted copy of
// the whole picture for them (8 MB at 1920 x 1080); the surface's own pixels are swapped to
// RGBA in place instead, written, and swapped back. The file is the same either way.
std::string savePngInPlace(SDL_Surface* surface, const std::filesystem::path& file) {
  if (surface->format->format != SDL_PIXELFORMAT_ARGB8888 || SDL_BYTEORDER != SDL_LIL_ENDIAN)
    return savePng(surface, file);
  SDL_Surface* rgba = SDL_CreateRGBSurfaceWithFormatFrom(surface->pixels, surface->w, surface->h, 32, surface->pitch,
                                                         SDL_PIXELFORMAT_RGBA32);
  if (!rgba) return savePng(surface, file);
  swapRedAndBlue(surface);
  std::string error = savePng(rgba, file);
  swapRedAndBlue(surface);
  SDL_FreeSurface(rgba);
  return error;
}

}  // namespace

void Renderer::takeScreenshot(const std::filesystem::path& file) const {
  if (target_) {
    SDL_RenderFlush(renderer_);
    if (const std::string error = savePngInPlace(target_, file); !error.empty()) throw std::runtime_error(error);
    return;
  }
  Vec2 size = outputSize();
  SDL_Surface* shot =
      SDL_CreateRGBSurfaceWithFormat(0, static_cast<int>(size.x), static_cast<int>(size.y), 32, SDL_PIXELFORMAT_RGBA32);
  if (!shot) throw std::runtime_error(std::string("cannot make a screenshot surface: ") + SDL_GetError());
  std::string error;
  if (SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_RGBA32, shot->pixels, shot->pitch) != 0)
    error = std::string("cannot read the window's pixels: ") + SDL_GetError();
  else
    error = savePng(shot, file);
  SDL_FreeSurface(shot);
  if (!error.empty()) throw std::runtime_error(error);
}

Color Renderer::pixel(int x, int y) const {
  if (!target_ || x < 0 || y < 0 || x >= target_->w || y >= target_->h) return {0, 0, 0, 0};
  const auto* row = static_cast<const std::uint8_t*>(target_->pixels) + static_cast<std::size_t>(y) * target_->pitch;
  const Uint32 value = reinterpret_cast<const Uint32*>(row)[x];
  Color c;
  SDL_GetRGBA(value, target_->format, &c.r, &c.g, &c.b, &c.a);
  return c;
}

}  // namespace engine
