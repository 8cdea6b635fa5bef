#pragma once
// What the X server itself says about the game's window. SDL keeps its own record of a window's
// size, and after a fullscreen request that no window manager carries out (a bare X server such
// as Xvfb) that record holds the size asked for, not the size the window has; these calls ask the
// server. On other windowing systems they know nothing and say so.

#include <SDL_video.h>

#include <optional>

namespace app {

struct PixelSize {
  int width = 0;
  int height = 0;
  friend bool operator==(const PixelSize&, const PixelSize&) = default;
};

/// The window's size on the X server, in pixels, after the server has done every request sent so
/// far. Empty for a window that is not an X11 window.
std::optional<PixelSize> realWindowSize(SDL_Window* window);

/// Whether a window manager runs that takes fullscreen requests (an EWMH manager that lists
/// _NET_WM_STATE_FULLSCREEN). True when the window is not an X11 window: there the platform's own
/// fullscreen is trusted.
bool windowManagerTakesFullscreen(SDL_Window* window);

/// Sets the window's WM_CLASS (instance and class both `name`), which task bars match against a
/// .desktop file's StartupWMClass. SDL takes its own from the executable's file name, which a
/// renamed or linked executable changes. Call it before the window is shown: window managers read
/// the class when the window is mapped. Does nothing for a window that is not an X11 window.
void setWindowClass(SDL_Window* window, const char* name);

}  // namespace app
