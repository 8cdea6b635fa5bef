/*
 * Holds the one shared font set, created on first use.
 */
#include "scenes/game_fonts.h"

namespace scenes {

GameFonts& gameFonts() {
  static GameFonts fonts;
  return fonts;
}

}  // namespace scenes
