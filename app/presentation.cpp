#include "presentation.h"

#include <SDL_timer.h>

#include <cmath>
#include <string>

#include "engine/log.h"
#include "x11_window.h"

namespace app {

namespace {

// The starting point is arbitrary, so only differences between two results mean anything.
double secondsNow() {
  return static_cast<double>(SDL_GetPerformanceCounter()) / static_cast<double>(SDL_GetPerformanceFrequency());
}

}  // namespace

Presentation::Presentation(engine::Engine& engine) : engine_(engine) { engine_.setTextMeasure(&fonts_); }

// The engine outlives this object and holds its address in the hook and in the text measure; both
// are cleared before the members go.
Presentation::~Presentation() {
  engine_.onDraw = nullptr;
  engine_.setTextMeasure(nullptr);
}

bool Presentation::openWindow(int width, int height, std::string& error) {
  window_ = Window::open("Tank Waves", width, height, error);
  if (!window_) return false;
  try {
    renderer_ = engine::Renderer::createForWindow(window_->sdl(), true);
  } catch (const std::exception& e) {
    error = e.what();
    // Keeps the rule that a window comes with a renderer, which the other methods rely on when
    // they test window_ alone.
    window_.reset();
    return false;
  }
  renderer_->setFonts(&fonts_);
  SDL_DisplayMode mode{};
  // 0 stands for a refresh rate that SDL could not tell.
  const int refresh = SDL_GetWindowDisplayMode(window_->sdl(), &mode) == 0 ? mode.refresh_rate : 0;
#ifndef __EMSCRIPTEN__
  pacer_.emplace(renderer_->vsync(), refresh);
#else
  (void)refresh;  // the browser's animation frames pace the loop; a wait here would spin
#endif
  SDL_RendererInfo info{};
  SDL_GetRendererInfo(renderer_->sdl(), &info);
  const engine::Vec2 pixels = renderer_->outputSize();
  engine::log::info(std::string("window: renderer ") + (info.name ? info.name : "?") + " (" + renderer_->choice() +
                    "), vsync " + (renderer_->vsync() ? "claimed" : "absent") + ", " +
                    std::to_string(static_cast<int>(pixels.x)) + "x" + std::to_string(static_cast<int>(pixels.y)) +
                    " pixels");
  engine_.onDraw = [this](const engine::DrawList& list) {
    // Noted even when drawing is skipped below, because the list is filled for this frame either
    // way.
    drawnFrame_ = engine_.time().frameCount();
    presented_ = !renderer_->unchanged(list, engine_.images());
    if (!presented_) return;  // an idle screen costs no drawing
    renderer_->draw(list, engine_.images());
    firstFrameDrawn();
    renderer_->present();
  };
  return true;
}

void Presentation::firstFrameDrawn() {
  // 0 means that no measurement was asked for or that it has been logged already.
  if (startCounter_ == 0) return;
  // For example, 3500000 ticks at 10000000 a second are 350 ms.
  const double ms = 1000.0 * static_cast<double>(SDL_GetPerformanceCounter() - startCounter_) /
                    static_cast<double>(SDL_GetPerformanceFrequency());
  engine::log::info("start-up: first frame drawn after " + std::to_string(std::lround(ms)) + " ms");
  startCounter_ = 0;
}

void Presentation::setHeadlessSize(int width, int height) {
  headlessSize_ = {static_cast<float>(width), static_cast<float>(height)};
  // Set at once as well as in beginFrame(), so a scene loaded before the first frame already has
  // the right size.
  engine_.setScreenSize(headlessSize_);
}

void Presentation::handleEvent(const SDL_Event& event) {
  if (!window_) return;
  if (window_->handleEvent(event)) reportSize_ = true;
  // Moving leaves the picture intact. Other window events may not, so the next frame must be drawn
  // even if its list is the same.
  if (event.type == SDL_WINDOWEVENT && event.window.event != SDL_WINDOWEVENT_MOVED) renderer_->invalidate();
}

void Presentation::beginFrame() {
  if (window_) {
    if (reportSize_) logWindowSize();
    engine_.setScreenSize(renderer_->outputSize());
    engine_.setPixelDensity(pointerScale().y);  // drawing pixels per window coordinate
    window_->updateIcon(engine_.images());
  } else {
    engine_.setScreenSize(headlessSize_);
  }
}

void Presentation::logWindowSize() {
  reportSize_ = false;
  int w = 0, h = 0;
  SDL_GetWindowSize(window_->sdl(), &w, &h);
  const engine::Vec2 drawn = renderer_->outputSize();
  const auto real = realWindowSize(window_->sdl());
  auto size = [](int width, int height) { return std::to_string(width) + "x" + std::to_string(height); };
  std::string line = std::string("window: fullscreen ") + window_->modeName() + ", SDL " + size(w, h) + ", drawn " +
                     size(static_cast<int>(drawn.x), static_cast<int>(drawn.y));
  if (real) line += ", on the X server " + size(real->width, real->height);
  // Window coordinates are pixels here unless the display scales; then only the drawing and the
  // server's size can be compared.
  const bool agree = !real || (real->width == static_cast<int>(drawn.x) && real->height == static_cast<int>(drawn.y));
  // Without a size from the X server there is nothing to compare, which counts as agreement.
  if (agree) {
    engine::log::info(line);
  } else {
    engine::log::warning(line + ": the drawing does not match the window");
  }
}

void Presentation::endFrame() {
  if (window_ && engine_.input().pressed("f11")) {
    window_->toggleFullscreen();
    reportSize_ = true;
  }
  fonts_.newFrame();
  if (pacer_) {
    // The wait is in seconds and is cut to whole milliseconds: 0.0094 becomes 9.
    const double wait = pacer_->frameDone(secondsNow(), presented_);
    if (wait > 0) SDL_Delay(static_cast<Uint32>(wait * 1000));
  }
}

void Presentation::takeScreenshot(const std::filesystem::path& file) {
  if (!renderer_) {
    renderer_ = engine::Renderer::createOffscreen(static_cast<int>(headlessSize_.x), static_cast<int>(headlessSize_.y));
    renderer_->setFonts(&fonts_);
  }
  engine::DrawList& list = engine_.drawList();
  // Headless frames fill no draw list: gather the world's drawing as the last frame left it.
  if (drawnFrame_ != engine_.time().frameCount()) {
    list.clear();
    engine_.world().collectDrawing(list);
  }
  // A window's back buffer is undefined after present: draw the frame again, then read it.
  renderer_->draw(list, engine_.images());
  firstFrameDrawn();
  // Headless, the offscreen renderer (its picture, 8 MB at 1920 x 1080, and its textures) is
  // kept only for the screenshot: the run goes on without it, and another screenshot makes it
  // anew.
  try {
    renderer_->takeScreenshot(file);
  } catch (...) {
    if (!window_) renderer_.reset();
    throw;
  }
  if (!window_) renderer_.reset();
}

}  // namespace app
