#include <gtest/gtest.h>

#include <SDL_ttf.h>

#include <filesystem>
#include <string>

#include "text/language.h"
#include "text/text_tables.h"
#include "utf8_decode.h"

namespace {

using text::FontFamily;
using text::Language;

// The faces the game draws with: DejaVu Sans Bold for the Latin, Polish and
// Cyrillic tables, IPA Gothic for Japanese.
const char* fontFile(FontFamily family) {
  switch (family) {
    case FontFamily::Latin:
    case FontFamily::Cyrillic:
      return "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";
    case FontFamily::Japanese:
      return "/usr/share/fonts/opentype/ipafont-gothic/ipag.ttf";
  }
  return "";
}

TEST(TextFontCoverage, EveryCharacterOfATableHasAGlyphInItsFont) {
  ASSERT_EQ(TTF_Init(), 0) << TTF_GetError();
  for (Language language : text::kLanguages) {
    SCOPED_TRACE(std::string(text::codeOf(language)));
    const char* path = fontFile(text::fontFor(language));
    if (!std::filesystem::exists(path)) {
      ADD_FAILURE() << "font file missing: " << path;
      continue;
    }
    TTF_Font* font = TTF_OpenFont(path, 16);
    ASSERT_NE(font, nullptr) << TTF_GetError();
    for (std::size_t i = 0; i < text::kTextCount; ++i) {
      const auto decoded = test_utf8::decodeUtf8(text::table(language)[i]);
      ASSERT_TRUE(decoded.has_value()) << "index " << i;
      for (char32_t cp : *decoded) {
        if (cp == U'\n') continue;
        EXPECT_NE(TTF_GlyphIsProvided32(font, static_cast<Uint32>(cp)), 0)
            << "index " << i << " U+" << std::hex << static_cast<unsigned>(cp);
      }
    }
    // Digits are appended to many texts.
    for (char32_t digit = U'0'; digit <= U'9'; ++digit) {
      EXPECT_NE(TTF_GlyphIsProvided32(font, static_cast<Uint32>(digit)), 0);
    }
    TTF_CloseFont(font);
  }
  TTF_Quit();
}

}  // namespace
