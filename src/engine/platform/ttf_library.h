#pragma once
// SDL_ttf's functions that the font system calls, reached through one table.
//
// On the desktop SDL_ttf is loaded when the first font system is made, not at start: a run that
// draws no text (--version, the level codes) does not load it and FreeType, HarfBuzz and the
// libraries under them. The browser build links it (ttf_library_web.cpp).

#include <SDL_ttf.h>

#include <string>

namespace engine {

struct TtfLibrary {
  decltype(&TTF_Init) init = nullptr;
  decltype(&TTF_Quit) quit = nullptr;
  decltype(&TTF_OpenFontRW) openFontRw = nullptr;
  decltype(&TTF_CloseFont) closeFont = nullptr;
  decltype(&TTF_FontHeight) fontHeight = nullptr;
  decltype(&TTF_FontLineSkip) fontLineSkip = nullptr;
  decltype(&TTF_SizeUTF8) sizeUtf8 = nullptr;
  decltype(&TTF_RenderUTF8_Blended) renderUtf8Blended = nullptr;
  std::string missing;  // why it could not be loaded; empty once every function is there
};

/// The table, loaded on the first call (it stays loaded for the whole run); safe from several
/// threads at once. When `missing` is not empty, the functions are not there.
const TtfLibrary& ttfLibrary();

}  // namespace engine
