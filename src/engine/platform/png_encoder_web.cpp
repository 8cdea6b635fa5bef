/*
 * Encodes a surface through directly linked SDL_image, whose PNG part is started once, at the
 * first call.
 */
#include "engine/platform/png_encoder.h"

#include <SDL_image.h>

namespace engine {

std::string encodePng(SDL_Surface* surface, SDL_RWops* out) {
  static const bool started = IMG_Init(IMG_INIT_PNG) != 0;
  (void)started;
  // The 1 makes SDL_image close `out`.
  if (IMG_SavePNG_RW(surface, out, 1) != 0) return std::string("cannot encode the PNG: ") + IMG_GetError();
  return {};
}

}  // namespace engine
