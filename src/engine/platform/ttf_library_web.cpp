/*
 * Builds the table from functions linked into the program, listed in the order of the struct's
 * fields; `missing` stays empty as nothing is loaded.
 */
#include "engine/platform/ttf_library.h"

namespace engine {

const TtfLibrary& ttfLibrary() {
  static const TtfLibrary api{&TTF_Init,
                              &TTF_Quit,
                              &TTF_OpenFontRW,
                              &TTF_CloseFont,
                              &TTF_FontHeight,
                              &TTF_FontLineSkip,
                              &TTF_SizeUTF8,
                              &TTF_RenderUTF8_Blended,
                              {}};
  return api;
}

}  // namespace engine
