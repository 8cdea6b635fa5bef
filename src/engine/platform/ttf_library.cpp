/*
 * Fills the table from the shared library once, under call_once, so threads that arrive together
 * wait for the same result.
 */
#include "engine/platform/ttf_library.h"

#include <mutex>

#include "engine/platform/loaded_library.h"

namespace engine {

const TtfLibrary& ttfLibrary() {
  static TtfLibrary api;
  static std::once_flag once;
  std::call_once(once, [] {
    void* library = openLibrary("libSDL2_ttf-2.0.so.0", "SDL_ttf", api.missing);
    if (!library) return;
    // The chain stops at the first function that does not resolve, leaving the later pointers
    // null; callers must therefore look at `missing`, not at a single pointer.
    const bool all =
        resolve(library, "TTF_Init", api.init) && resolve(library, "TTF_Quit", api.quit) &&
        resolve(library, "TTF_OpenFontRW", api.openFontRw) && resolve(library, "TTF_CloseFont", api.closeFont) &&
        resolve(library, "TTF_FontHeight", api.fontHeight) && resolve(library, "TTF_FontLineSkip", api.fontLineSkip) &&
        resolve(library, "TTF_SizeUTF8", api.sizeUtf8) &&
        resolve(library, "TTF_RenderUTF8_Blended", api.renderUtf8Blended);
    if (!all) api.missing = missingFunction("SDL_ttf");
  });
  return api;
}

}  // namespace engine
