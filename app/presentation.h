#pragma once
// Turns the engine's frames into pictures: the fonts, the renderer (a window's, or an offscreen
// one for headless screenshots), the window itself and the pacing of windowed frames.
//
// With a window every frame is drawn and presented from the engine's draw hook. Headless, no
// frame is drawn (tests stay fast); takeScreenshot() draws the current state offscreen, with a
// renderer made for it and freed once the PNG is written.

#include <SDL_events.h>

#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "engine/engine.h"
#include "engine/platform/fonts.h"
#include "engine/platform/frame_pacer.h"
#include "engine/platform/renderer.h"
#include "window.h"

namespace app {

class Presentation {
 public:
  /// Gives the engine its text measuring; the fonts are added with fonts().addFont().
  explicit Presentation(engine::Engine& engine);
  /// Takes the draw hook and the text measuring back from the engine.
  ~Presentation();
  Presentation(const Presentation&) = delete;
  Presentation& operator=(const Presentation&) = delete;

  /// Opens the window (window coordinates) and its renderer; from now on every frame is drawn
  /// and presented. False, with the reason in `error`, when either cannot be made.
  bool openWindow(int width, int height, std::string& error);
  /// Headless: the screen size in pixels that frames are laid out for and screenshots drawn at.
  void setHeadlessSize(int width, int height);

  /// The window's own events (Alt+Enter).
  void handleEvent(const SDL_Event& event);
  /// Before engine.frame(): the screen size in pixels, the window icon. After a fullscreen
  /// change, one log line with the size SDL reports, the renderer's output size and the size the
  /// window has on the X server; a warning when they disagree.
  void beginFrame();
  /// After engine.frame(): F11 pressed in that frame (from the keyboard or an input script)
  /// toggles fullscreen; ages the text caches and, with a window that vsync does not pace, waits
  /// out the rest of the frame.
  void endFrame();

  /// Writes a PNG of the last frame at the output size (a window's drawable size, or the
  /// headless size). Throws std::runtime_error with the reason.
  void takeScreenshot(const std::filesystem::path& file);

  /// Logs, once, how long after `counter` (an SDL performance counter) the first frame is drawn.
  void measureStartupFrom(std::uint64_t counter) { startCounter_ = counter; }

  /// Output pixels per window coordinate: pointer positions from SDL times this are pixels.
  engine::Vec2 pointerScale() const { return renderer_ && window_ ? renderer_->windowScale() : engine::Vec2{1, 1}; }
  engine::FontSystem& fonts() { return fonts_; }
  engine::Renderer* renderer() { return renderer_.get(); }
  Window* window() { return window_.get(); }
  /// Whether the last frame changed the picture in the window (an idle screen draws nothing).
  bool presentedLastFrame() const { return presented_; }

 private:
  engine::Engine& engine_;
  engine::FontSystem fonts_;
  std::unique_ptr<Window> window_;
  std::unique_ptr<engine::Renderer> renderer_;
  std::optional<engine::FramePacer> pacer_;
  engine::Vec2 headlessSize_{1920, 1080};
  long long drawnFrame_ = -1;  // engine frame that last filled the draw list for the window
  bool presented_ = false;     // whether this frame changed the picture in the window
  std::uint64_t startCounter_ = 0;
  bool reportSize_ = false;  // a fullscreen change waits for its log line
  void firstFrameDrawn();
  void logWindowSize();
};

}  // namespace app
