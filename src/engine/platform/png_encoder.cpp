#include "engine/platform/png_encoder.h"

#include <SDL_image.h>

#include <mutex>

#include "engine/platform/loaded_library.h"

namespace engine {

namespace {

struct SdlImage {
  decltype(&IMG_Init) init = nullptr;
  decltype(&IMG_SavePNG_RW) savePngRw = nullptr;
  std::string missing;  // why it could not be loaded; empty once it is
};

// Loads SDL_image once, for the whole run (it stays loaded), and starts its PNG part.
const SdlImage& sdlImage() {
  static SdlImage api;
  static std::once_flag once;
  std::call_once(once, [] {
    void* library = openLibrary("libSDL2_image-2.0.so.0", "SDL_image", api.missing);
    if (!library) return;
    if (!resolve(library, "IMG_Init", api.init) || !resolve(library, "IMG_SavePNG_RW", api.savePngRw)) {
      api.missing = missingFunction("SDL_image");
      api.savePngRw = nullptr;
      return;
    }
    api.init(IMG_INIT_PNG);
  });
  return api;
}

}  // namespace

std::string encodePng(SDL_Surface* surface, SDL_RWops* out) {
  const SdlImage& image = sdlImage();
  if (!image.savePngRw) {
    SDL_RWclose(out);
    return image.missing;
  }
  if (image.savePngRw(surface, out, 1) != 0) return std::string("cannot encode the PNG: ") + SDL_GetError();
  return {};
}

}  // namespace engine
