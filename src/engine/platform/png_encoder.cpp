#include "engine/platform/png_encoder.h"

#include <SDL_image.h>
#include <dlfcn.h>

#include <mutex>

namespace engine {

namespace {

struct SdlImage {
  decltype(&IMG_Init) init = nullptr;
  decltype(&IMG_SavePNG_RW) savePngRw = nullptr;
  std::string missing;  // why it could not be loaded; empty once it is
};

template <typename Function>
bool resolve(void* library, const char* name, Function& out) {
  out = reinterpret_cast<Function>(dlsym(library, name));  // NOLINT: dlsym hands out untyped addresses
  return out != nullptr;
}

// Loads SDL_image once, for the whole run (it stays loaded), and starts its PNG part.
const SdlImage& sdlImage() {
  static SdlImage api;
  static std::once_flag once;
  std::call_once(once, [] {
    void* library = dlopen("libSDL2_image-2.0.so.0", RTLD_NOW | RTLD_LOCAL);
    if (!library) {
      const char* why = dlerror();
      api.missing = std::string("cannot load SDL_image: ") + (why ? why : "not found");
      return;
    }
    if (!resolve(library, "IMG_Init", api.init) || !resolve(library, "IMG_SavePNG_RW", api.savePngRw)) {
      api.missing = "cannot load SDL_image: a function is missing from the library";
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
