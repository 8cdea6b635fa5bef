#include "x11_window.h"

#include <SDL_syswm.h>

#include <string>
#include <vector>

#if defined(TANKWAVES_HAVE_X11) && defined(SDL_VIDEO_DRIVER_X11)
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#define TANKWAVES_ASK_X11 1
#endif

namespace app {

#if defined(TANKWAVES_ASK_X11)
namespace {

struct X11Window {
  Display* display = nullptr;
  Window window = 0;
};

std::optional<X11Window> x11Of(SDL_Window* window) {
  SDL_SysWMinfo info;
  SDL_VERSION(&info.version);
  if (!window || !SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11) return std::nullopt;
  return X11Window{info.info.x11.display, info.info.x11.window};
}

// A window named by a property may be gone (a manager that quit leaves its mark on the root): its
// errors are caught for the length of the question instead of ending the process.
bool caughtError = false;
int catchError(Display*, XErrorEvent*) {
  caughtError = true;
  return 0;
}

class CatchErrors {
 public:
  explicit CatchErrors(Display* display) : display_(display) {
    XSync(display_, False);
    caughtError = false;
    previous_ = XSetErrorHandler(catchError);
  }
  ~CatchErrors() {
    XSync(display_, False);
    XSetErrorHandler(previous_);
  }
  CatchErrors(const CatchErrors&) = delete;
  CatchErrors& operator=(const CatchErrors&) = delete;

 private:
  Display* display_;
  int (*previous_)(Display*, XErrorEvent*) = nullptr;
};

// The values of a 32-bit list property (windows or atoms); empty when it is missing.
template <typename T>
std::vector<T> listProperty(Display* display, Window window, Atom property, Atom type) {
  std::vector<T> values;
  Atom actualType = None;
  int format = 0;
  unsigned long count = 0, after = 0;
  unsigned char* data = nullptr;
  if (XGetWindowProperty(display, window, property, 0, 1024, False, type, &actualType, &format, &count, &after,
                         &data) == Success &&
      data && actualType == type && format == 32) {
    // Format 32 comes back as an array of long, whatever the size of long.
    const long* items = reinterpret_cast<const long*>(data);
    for (unsigned long i = 0; i < count; ++i) values.push_back(static_cast<T>(items[i]));
  }
  if (data) XFree(data);
  return values;
}

}  // namespace

std::optional<PixelSize> realWindowSize(SDL_Window* window) {
  auto x = x11Of(window);
  if (!x) return std::nullopt;
  XSync(x->display, False);
  XWindowAttributes attributes{};
  if (!XGetWindowAttributes(x->display, x->window, &attributes)) return std::nullopt;
  return PixelSize{attributes.width, attributes.height};
}

bool windowManagerTakesFullscreen(SDL_Window* window) {
  auto x = x11Of(window);
  if (!x) return true;
  Display* display = x->display;
  const Window root = DefaultRootWindow(display);
  const Atom check = XInternAtom(display, "_NET_SUPPORTING_WM_CHECK", False);
  const Atom supported = XInternAtom(display, "_NET_SUPPORTED", False);
  const Atom fullscreen = XInternAtom(display, "_NET_WM_STATE_FULLSCREEN", False);
  CatchErrors guard(display);
  // A running manager names its own window on the root, and that window names itself again.
  const auto named = listProperty<Window>(display, root, check, XA_WINDOW);
  if (named.empty()) return false;
  const auto self = listProperty<Window>(display, named.front(), check, XA_WINDOW);
  if (caughtError || self.empty() || self.front() != named.front()) return false;
  for (Atom atom : listProperty<Atom>(display, root, supported, XA_ATOM))
    if (atom == fullscreen) return true;
  return false;
}

void setWindowClass(SDL_Window* window, const char* name) {
  auto x = x11Of(window);
  if (!x) return;
  std::string text = name;  // XClassHint takes writable strings
  XClassHint hint{text.data(), text.data()};
  XSetClassHint(x->display, x->window, &hint);
  XFlush(x->display);
}

#else

std::optional<PixelSize> realWindowSize(SDL_Window*) { return std::nullopt; }
bool windowManagerTakesFullscreen(SDL_Window*) { return true; }
void setWindowClass(SDL_Window*, const char*) {}

#endif

}  // namespace app
