#pragma once
// The game's window: resizable, high-DPI aware, fullscreen on the desktop's resolution toggled
// with F11 or Alt+Enter, and the icon taken from the image clip "icon" when the game has one.

#include <SDL_events.h>
#include <SDL_video.h>

#include <memory>
#include <string>

#include "engine/image_library.h"

namespace app {

class Window {
 public:
  /// Opens a window of `width` × `height` window coordinates; null with the reason in `error`.
  static std::unique_ptr<Window> open(const char* title, int width, int height, std::string& error);
  ~Window();
  Window(const Window&) = delete;
  Window& operator=(const Window&) = delete;

  SDL_Window* sdl() const { return window_; }

  /// Takes the window's own keys (F11, Alt+Enter: fullscreen). True when the event was one.
  bool handleEvent(const SDL_Event& event);
  void toggleFullscreen();
  bool fullscreen() const;

  /// Sets the window icon from the clip "icon" once the library has it (again after a change).
  void updateIcon(const engine::ImageLibrary& images);

 private:
  explicit Window(SDL_Window* window) : window_(window) {}
  SDL_Window* window_;
  unsigned iconVersion_ = 0;
  bool iconChecked_ = false;
};

}  // namespace app
