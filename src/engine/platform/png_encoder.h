#pragma once
// PNG encoding, through SDL_image.
//
// On the desktop SDL_image is loaded when the first PNG is written, not at start: most runs
// write none, and linking it would load it and the image codecs under it (TIFF, JPEG, WebP and
// theirs, some ten libraries) at every start. The browser build links it (png_encoder_web.cpp).

#include <string>

struct SDL_Surface;
struct SDL_RWops;

namespace engine {

/// Writes `surface` as a PNG to `out` and closes `out`, whatever happens. Returns an empty string,
/// or why the PNG could not be made.
std::string encodePng(SDL_Surface* surface, SDL_RWops* out);

}  // namespace engine
