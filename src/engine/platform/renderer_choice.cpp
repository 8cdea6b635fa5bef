/*
 * Gathers a few cheap facts about the machine and turns them into a choice between SDL's software
 * and accelerated renderers. probeGraphics() fills a GraphicsFacts with the help of the small
 * readers here, and chooseRenderer() looks at nothing but that struct, so the rules can be tried
 * on made-up facts. A fact that cannot be told stays an unset optional, which is kept apart from a
 * known false.
 */
#include "engine/platform/renderer_choice.h"

#include <SDL_hints.h>
#include <SDL_loadso.h>
#include <SDL_syswm.h>

#include <cstdlib>
#include <filesystem>
#include <string_view>

namespace engine {

RendererChoice chooseRenderer(const GraphicsFacts& facts) {
  if (!facts.driverHint.empty()) return {false, true, "SDL_RENDER_DRIVER=" + facts.driverHint};
  if (!facts.softwareGl.empty()) return {true, false, facts.softwareGl};
  // An unset optional does not equal false, so this fires only on a known missing device; writing
  // !facts.graphicsDevice would send unknown machines to software too.
  if (facts.graphicsDevice == false) return {true, false, "no graphics device under /dev/dri"};
  if (facts.directRendering == false) return {true, false, "an X server without direct rendering"};
  return {false, false, "a graphics device"};
}

namespace {

std::string softwareGlFromEnvironment() {
  if (const char* v = std::getenv("LIBGL_ALWAYS_SOFTWARE"); v && *v && std::string_view(v) != "0")
    return std::string("LIBGL_ALWAYS_SOFTWARE=") + v;
  if (const char* v = std::getenv("GALLIUM_DRIVER")) {
    const std::string_view d(v);
    if (d == "llvmpipe" || d == "softpipe" || d == "swr") return std::string("GALLIUM_DRIVER=") + v;
  }
  return {};
}

std::optional<bool> graphicsDeviceNode() {
#if defined(__linux__) && !defined(__ANDROID__)
  std::error_code error;
  if (std::filesystem::exists("/dev/nvidia0", error)) return true;
  // With an error code, a missing /dev/dri gives the end iterator instead of throwing, so the loop
  // is skipped and the answer is false.
  for (std::filesystem::directory_iterator it("/dev/dri", error), end; !error && it != end; it.increment(error)) {
    const std::string name = it->path().filename().string();
    if (name.starts_with("card") || name.starts_with("renderD")) return true;
  }
  return false;
#else
  return std::nullopt;
#endif
}

// Whether the window's X server offers direct rendering. libX11 is already in the process (SDL's
// X11 driver runs on it); its XQueryExtension is taken from there, so the game links nothing new.
std::optional<bool> x11DirectRendering(SDL_Window* window) {
#if defined(SDL_VIDEO_DRIVER_X11)
  if (!window) return std::nullopt;
  SDL_SysWMinfo info;
  // SDL_GetWindowWMInfo() reads this version from the caller, so it must be filled in first.
  SDL_VERSION(&info.version);
  if (!SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11 || !info.info.x11.display)
    return std::nullopt;
  void* x11 = SDL_LoadObject("libX11.so.6");
  if (!x11) return std::nullopt;
  using QueryExtension = int (*)(Display*, const char*, int*, int*, int*);
  auto query = reinterpret_cast<QueryExtension>(SDL_LoadFunction(x11, "XQueryExtension"));
  // Stays unset when XQueryExtension cannot be found; it becomes false only once the server can be
  // asked.
  std::optional<bool> direct;
  if (query) {
    direct = false;
    for (const char* extension : {"DRI3", "DRI2", "NV-GLX"}) {
      int opcode = 0, event = 0, error = 0;
      if (query(info.info.x11.display, extension, &opcode, &event, &error)) direct = true;
    }
  }
  SDL_UnloadObject(x11);
  return direct;
#else
  (void)window;
  return std::nullopt;
#endif
}

}  // namespace

GraphicsFacts probeGraphics(SDL_Window* window) {
  GraphicsFacts facts;
  if (const char* hint = SDL_GetHint(SDL_HINT_RENDER_DRIVER)) facts.driverHint = hint;
  facts.softwareGl = softwareGlFromEnvironment();
  facts.graphicsDevice = graphicsDeviceNode();
  facts.directRendering = x11DirectRendering(window);
  return facts;
}

}  // namespace engine
