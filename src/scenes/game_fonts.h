#pragma once
// The font of each of the game's three font families, as registered with the renderer's font
// system at start-up. Without a renderer (engine tests) they stay kNoFont.

#include "engine/platform/draw_list.h"

namespace scenes {

struct GameFonts {
  engine::FontId latin = engine::kNoFont;     // English, German
  engine::FontId cyrillic = engine::kNoFont;  // Polish, Ukrainian, Russian
  engine::FontId japanese = engine::kNoFont;
};

/// The fonts scene data gives the text library.
GameFonts& gameFonts();

}  // namespace scenes
