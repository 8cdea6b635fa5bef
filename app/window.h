#pragma once
// The game's window: resizable, high-DPI aware, fullscreen on the desktop's resolution toggled
// with F11 or Alt+Enter, and the icon taken from the image clip "icon" when the game has one.
// Its X11 class (WM_CLASS) is kDesktopClass, the installed .desktop file's StartupWMClass, so that
// task bars show the game under that entry; elsewhere SDL names it after the executable.
//
// Fullscreen is the platform's own where a window manager carries it out. Without one (a bare X
// server) SDL's fullscreen request would change nothing on the screen while SDL records the
// display's size, so the game would draw a picture larger than its window; there the window
// itself is made borderless over the whole display instead, and put back on leaving.

#include <SDL_events.h>
#include <SDL_video.h>

#include <memory>
#include <string>

#include "engine/platform/image_library.h"

namespace app {

/// The window class; packaging/tankwaves.desktop names the same in StartupWMClass.
inline constexpr const char* kDesktopClass = "tankwaves";

class Window {
 public:
  /// Opens a window of `width` × `height` window coordinates; null with the reason in `error`.
  static std::unique_ptr<Window> open(const char* title, int width, int height, std::string& error);
  ~Window();
  Window(const Window&) = delete;
  Window& operator=(const Window&) = delete;

  SDL_Window* sdl() const { return window_; }

  /// Takes the window's own key (Alt+Enter: fullscreen). True when the event was one. F11 comes
  /// through the game's input (see Presentation), so that input scripts can press it too.
  bool handleEvent(const SDL_Event& event);
  void toggleFullscreen();
  bool fullscreen() const;
  /// How the current fullscreen is made, for the log: "off", "desktop" or "borderless".
  const char* modeName() const;

  /// Sets the window icon from the clip "icon" once the library has it (again after a change).
  void updateIcon(const engine::ImageLibrary& images);

 private:
  enum class Mode { Windowed, Desktop, Borderless };
  explicit Window(SDL_Window* window) : window_(window) {}
  void enterFullscreen();
  void leaveFullscreen();
  SDL_Window* window_;
  Mode mode_ = Mode::Windowed;
  SDL_Rect windowed_{};  // position and size to go back to from borderless fullscreen
  unsigned iconVersion_ = 0;
  bool iconChecked_ = false;
};

/// A surface over the pixels of the image clip "icon", or null when the game has none. The
/// surface borrows the pixels: free it before the library changes.
SDL_Surface* iconSurface(const engine::ImageLibrary& images);

}  // namespace app
