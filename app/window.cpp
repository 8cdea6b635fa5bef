/*
 * Opens a hidden SDL window, gives it its class, shows it and owns it until destruction.
 * Fullscreen goes through one toggle, which takes either SDL's desktop mode or a borderless window
 * over the display; mode_ remembers which, so that leaving undoes the right one. The icon is
 * rebuilt only when the image library's version changes.
 */
#include "window.h"

#include "x11_window.h"

namespace app {

std::unique_ptr<Window> Window::open(const char* title, int width, int height, std::string& error) {
  // Made hidden and shown once its X11 class is set: a window manager reads the class on mapping.
  SDL_Window* w = SDL_CreateWindow(title, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                                   SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI | SDL_WINDOW_HIDDEN);
  if (!w) {
    error = SDL_GetError();
    return nullptr;
  }
  setWindowClass(w, kDesktopClass);
  SDL_ShowWindow(w);
  return std::unique_ptr<Window>(new Window(w));
}

Window::~Window() { SDL_DestroyWindow(window_); }

bool Window::fullscreen() const {
  // SDL's flags know nothing of the borderless way, so mode_ is asked first.
  return mode_ == Mode::Borderless || (SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0;
}

const char* Window::modeName() const {
  if (mode_ == Mode::Borderless) return "borderless";
  return fullscreen() ? "desktop" : "off";
}

void Window::toggleFullscreen() {
  if (fullscreen()) {
    leaveFullscreen();
  } else {
    enterFullscreen();
  }
}

void Window::enterFullscreen() {
  if (windowManagerTakesFullscreen(window_)) {
    // On failure mode_ stays as it was, so the next toggle tries again.
    if (SDL_SetWindowFullscreen(window_, SDL_WINDOW_FULLSCREEN_DESKTOP) == 0) mode_ = Mode::Desktop;
    return;
  }
  SDL_Rect display{};
  if (SDL_GetDisplayBounds(SDL_GetWindowDisplayIndex(window_), &display) != 0) return;
  // The place and size are read before anything changes, because leaveFullscreen() restores them
  // from windowed_.
  SDL_GetWindowPosition(window_, &windowed_.x, &windowed_.y);
  SDL_GetWindowSize(window_, &windowed_.w, &windowed_.h);
  SDL_SetWindowBordered(window_, SDL_FALSE);
  SDL_SetWindowPosition(window_, display.x, display.y);
  SDL_SetWindowSize(window_, display.w, display.h);
  mode_ = Mode::Borderless;
}

void Window::leaveFullscreen() {
  if (mode_ != Mode::Borderless) {
    SDL_SetWindowFullscreen(window_, 0);
  } else {
    SDL_SetWindowBordered(window_, SDL_TRUE);
    SDL_SetWindowSize(window_, windowed_.w, windowed_.h);
    SDL_SetWindowPosition(window_, windowed_.x, windowed_.y);
  }
  mode_ = Mode::Windowed;
}

bool Window::handleEvent(const SDL_Event& event) {
  // Repeats are dropped, or holding the keys would flip fullscreen back and forth.
  if (event.type != SDL_KEYDOWN || event.key.repeat) return false;
  const SDL_Keycode key = event.key.keysym.sym;
  const bool alt = (event.key.keysym.mod & KMOD_ALT) != 0;
  if (alt && (key == SDLK_RETURN || key == SDLK_KP_ENTER)) {
    toggleFullscreen();
    return true;
  }
  return false;
}

void Window::updateIcon(const engine::ImageLibrary& images) {
  // iconChecked_ lets the first call through even when the library's version equals the initial 0.
  // Both fields are set before the search, so a missing icon is not looked for again until the
  // version changes.
  if (iconChecked_ && iconVersion_ == images.version()) return;
  iconChecked_ = true;
  iconVersion_ = images.version();
  SDL_Surface* surface = iconSurface(images);
  if (!surface) return;
  SDL_SetWindowIcon(window_, surface);  // SDL copies the pixels
  SDL_FreeSurface(surface);
}

SDL_Surface* iconSurface(const engine::ImageLibrary& images) {
  const engine::ImageId id = images.find("icon");
  if (id == engine::kNoImage) return nullptr;
  const engine::Image& image = images.clip(id).frames.front();
  if (image.width <= 0 || image.height <= 0) return nullptr;
  // Rows are packed at four bytes a pixel: a 64-pixel-wide image has a pitch of 256.
  return SDL_CreateRGBSurfaceWithFormatFrom(const_cast<engine::Rgba*>(image.pixels.data()), image.width, image.height,
                                            32, image.width * 4, SDL_PIXELFORMAT_RGBA32);
}

}  // namespace app
