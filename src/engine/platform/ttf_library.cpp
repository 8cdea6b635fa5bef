#include "engine/platform/ttf_library.h"

#include <dlfcn.h>

#include <mutex>

namespace engine {

namespace {

template <typename Function>
bool resolve(void* library, const char* name, Function& out) {
  out = reinterpret_cast<Function>(dlsym(library, name));  // NOLINT: dlsym hands out untyped addresses
  return out != nullptr;
}

}  // namespace

const TtfLibrary& ttfLibrary() {
  static TtfLibrary api;
  static std::once_flag once;
  std::call_once(once, [] {
    void* library = dlopen("libSDL2_ttf-2.0.so.0", RTLD_NOW | RTLD_LOCAL);
    if (!library) {
      const char* why = dlerror();
      api.missing = std::string("cannot load SDL_ttf: ") + (why ? why : "not found");
      return;
    }
    const bool all =
        resolve(library, "TTF_Init", api.init) && resolve(library, "TTF_Quit", api.quit) &&
        resolve(library, "TTF_OpenFontRW", api.openFontRw) && resolve(library, "TTF_CloseFont", api.closeFont) &&
        resolve(library, "TTF_FontHeight", api.fontHeight) && resolve(library, "TTF_FontLineSkip", api.fontLineSkip) &&
        resolve(library, "TTF_SizeUTF8", api.sizeUtf8) &&
        resolve(library, "TTF_RenderUTF8_Blended", api.renderUtf8Blended);
    if (!all) api.missing = "cannot load SDL_ttf: a function is missing from the library";
  });
  return api;
}

}  // namespace engine
