#pragma once
// Executes a frame's DrawList with SDL's renderer, into a window or into an offscreen RGBA
// surface (SDL's software renderer: headless runs, screenshots, tests).
//
//   - every frame of every ImageLibrary clip becomes a texture, uploaded again whenever the
//     library's version changes; scaling is nearest-neighbour so pixel art keeps hard edges;
//     textures and the offscreen surface are ARGB8888, the format SDL's software blitters are
//     fastest in, and frames without transparency are drawn without blending;
//   - commands run in order of `order`, then of insertion (as DrawList::sorted());
//   - Image: dest rect snapped to whole pixels (neighbouring tiles meet without seams), angle
//     counter-clockwise about its centre, flipX, tint as colour and alpha modulation; a clip
//     with a nineSliceBorder keeps its corners at a whole scale factor and stretches the rest
//     (drawn upright and unmirrored);
//   - Fill: a solid, alpha-blended rectangle in the tint colour; an opaque fill of the whole
//     output at the bottom (the camera's background) becomes the clear colour of the frame;
//   - Text: through the FontSystem and a text texture cache, aligned inside dest, tinted,
//     upright; each line of a multi-line text is aligned on its own;
//   - an idle frame allocates nothing: the order and the textures are kept between frames.
//
// Not thread-safe; use it on the thread that made it (SDL's rule for renderers).

#include <SDL_render.h>
#include <SDL_video.h>

#include <cstdint>
#include <filesystem>
#include <memory>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "engine/platform/draw_list.h"
#include "engine/platform/fonts.h"
#include "engine/platform/image_library.h"
#include "engine/platform/text_texture_cache.h"

namespace engine {

class Renderer {
 public:
  /// A renderer for a window: accelerated where there is a graphics device, SDL's software
  /// renderer straight away where there is none (see renderer_choice.h); vsync when asked for and
  /// the driver grants it. Throws std::runtime_error when SDL can make none.
  static std::unique_ptr<Renderer> createForWindow(SDL_Window* window, bool vsync);
  /// A software renderer drawing into an RGBA surface of its own of this size in pixels.
  /// Needs no video driver. Throws std::runtime_error on a bad size.
  static std::unique_ptr<Renderer> createOffscreen(int width, int height);
  ~Renderer();
  Renderer(const Renderer&) = delete;
  Renderer& operator=(const Renderer&) = delete;

  /// The fonts Text commands are drawn with; without fonts, Text commands draw nothing.
  /// The font system must outlive the renderer or be replaced first.
  void setFonts(const FontSystem* fonts);
  /// What shows where nothing is drawn (letterbox and clear colour); dark grey at start.
  void setClearColor(Color color) { clearColor_ = color; }
  Color clearColor() const { return clearColor_; }

  /// The size of the output in pixels: the window's drawable size (larger than the window on a
  /// high-DPI screen) or the offscreen surface's.
  Vec2 outputSize() const;
  /// Output pixels per window coordinate, per axis (2 on a doubled high-DPI screen, else 1):
  /// pointer positions in window coordinates times this are output pixels.
  Vec2 windowScale() const;
  bool vsync() const { return vsync_; }
  /// Why a window got the renderer it has ("no graphics device under /dev/dri"); empty
  /// offscreen.
  const std::string& choice() const { return choice_; }
  bool offscreen() const { return target_ != nullptr; }

  /// Clears the output and executes the list. Uploads the library's clips first when it changed.
  void draw(const DrawList& list, const ImageLibrary& images);
  /// Shows the drawn frame in the window (nothing offscreen).
  void present();
  /// True when drawing `list` would show the picture a window already shows: the last draw had
  /// the same commands, clips, fonts, clear colour and output size, and nothing invalidated it
  /// since. The caller may then skip both drawing and presenting. Always false offscreen.
  bool unchanged(const DrawList& list, const ImageLibrary& images) const;
  /// The picture in the window is lost (exposed, restored): the next frame is drawn.
  void invalidate() { lastValid_ = false; }

  /// Writes the output as it is now as a PNG: for a window, between draw() and present() (after
  /// present the back buffer is undefined). Throws std::runtime_error with the reason.
  void takeScreenshot(const std::filesystem::path& file) const;
  /// The colour of one pixel of the offscreen surface (a transparent black outside it or for a
  /// window renderer).
  Color pixel(int x, int y) const;

  SDL_Renderer* sdl() const { return renderer_; }
  /// The offscreen surface, or null for a window.
  SDL_Surface* target() const { return target_; }
  const TextTextureCache& textCache() const { return *textCache_; }

 private:
  // One frame of a clip: its texture and what is set on it now, together, as each picture reads
  // them all.
  struct FrameTexture {
    SDL_Texture* texture = nullptr;
    bool opaque = false;  // every pixel fully opaque: drawn without blending
    Color tint;           // the colour and alpha modulation set on the texture now
    SDL_BlendMode blend = SDL_BLENDMODE_INVALID;
  };
  struct ClipTextures {
    std::vector<FrameTexture> frames;
    int width = 0, height = 0;
    int nineSliceBorder = 0;
  };

  Renderer(SDL_Renderer* renderer, SDL_Window* window, SDL_Surface* target);
  void upload(const ImageLibrary& images);
  void sortCommands(std::span<const DrawCommand> commands);
  void drawImage(const DrawCommand& command);
  void drawNineSlice(SDL_Texture* texture, const ClipTextures& clip, const SDL_FRect& dest, float sliceScale);
  void drawFill(const DrawCommand& command);
  void drawText(const DrawCommand& command);

  SDL_Renderer* renderer_ = nullptr;
  SDL_Window* window_ = nullptr;
  SDL_Surface* target_ = nullptr;  // offscreen only
  bool vsync_ = false;
  std::string choice_;
  Color clearColor_{12, 12, 16, 255};
  const FontSystem* fonts_ = nullptr;
  std::unique_ptr<TextTextureCache> textCache_;

  const ImageLibrary* uploadedLibrary_ = nullptr;
  unsigned uploadedVersion_ = 0;
  std::vector<ClipTextures> clips_;
  std::vector<std::uint32_t> converted_;  // a frame in the texture format, while uploading
  // The drawing order, kept between frames: command indices, and the sort's buckets.
  static constexpr std::size_t kMaxBuckets = 256;
  std::vector<std::uint32_t> order_;
  std::vector<int> levels_;              // the distinct orders, ascending
  std::vector<std::uint16_t> bucketOf_;  // per command: its order's place in levels_
  std::vector<std::uint32_t> starts_;

  // What a window shows now, to tell a frame that changes nothing (kept for windows only).
  DrawList last_;
  bool lastValid_ = false;
  Vec2 lastSize_{};
  Color lastClear_{};
};

}  // namespace engine
