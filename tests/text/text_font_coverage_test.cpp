#include <gtest/gtest.h>

#include <SDL_ttf.h>

#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "engine/ui/ui_label.h"
#include "engine/world/object.h"
#include "engine/world/world.h"
#include "harness/screen_tour.h"
#include "scenes/game_fonts.h"
#include "text/language.h"
#include "utf8_decode.h"

namespace {

using text::FontFamily;
using text::LanguageInfo;

// The faces the game draws with: DejaVu Sans Bold for the Latin, Polish and
// Cyrillic tables, IPA Gothic for Japanese.
const char* fontFile(FontFamily family) {
  switch (family) {
    case FontFamily::Latin:
    case FontFamily::Cyrillic: return "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";
    case FontFamily::Japanese: return "/usr/share/fonts/opentype/ipafont-gothic/ipag.ttf";
  }
  return "";
}

TEST(TextFontCoverage, EveryCharacterOfATableHasAGlyphInItsFont) {
  ASSERT_EQ(TTF_Init(), 0) << TTF_GetError();
  for (const LanguageInfo& language : text::kLanguages) {
    SCOPED_TRACE(std::string(language.code));
    const char* path = fontFile(language.font);
    if (!std::filesystem::exists(path)) {
      ADD_FAILURE() << "font file missing: " << path;
      continue;
    }
    TTF_Font* font = TTF_OpenFont(path, 16);
    ASSERT_NE(font, nullptr) << TTF_GetError();
    // The fixed table, then the extra texts ("extra N").
    std::vector<std::pair<std::string, std::string_view>> texts;
    for (std::size_t i = 0; i < text::kTextCount; ++i) texts.emplace_back(std::to_string(i), language.texts[i]);
    for (std::size_t i = 0; i < text::kExtraTextCount; ++i) {
      texts.emplace_back("extra " + std::to_string(i), language.extraTexts[i]);
    }
    for (const auto& [index, entry] : texts) {
      const auto decoded = test_utf8::decodeUtf8(entry);
      ASSERT_TRUE(decoded.has_value()) << "index " << index;
      for (char32_t cp : *decoded) {
        if (cp == U'\n') continue;
        EXPECT_NE(TTF_GlyphIsProvided32(font, static_cast<Uint32>(cp)), 0)
            << "index " << index << " U+" << std::hex << static_cast<unsigned>(cp);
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

// Every label on every screen, in every language, against the font the label is drawn with:
// a label that keeps the default font while showing Japanese draws boxes.
TEST(TextFontCoverage, EveryLabelOfEveryScreenHasAFontWithAllItsGlyphs) {
  ASSERT_EQ(TTF_Init(), 0) << TTF_GetError();
  // Each family its own font id, as the game registers them; a label without a font is drawn
  // with the first one, the Latin face.
  scenes::GameFonts& fonts = scenes::gameFonts();
  const scenes::GameFonts saved = fonts;
  fonts = {0, 1, 2};
  auto familyOf = [](engine::FontId id) {
    return id == 2 ? FontFamily::Japanese : id == 1 ? FontFamily::Cyrillic : FontFamily::Latin;
  };
  std::map<FontFamily, TTF_Font*> open;
  for (FontFamily family : {FontFamily::Latin, FontFamily::Cyrillic, FontFamily::Japanese}) {
    open[family] = TTF_OpenFont(fontFile(family), 16);
    ASSERT_NE(open[family], nullptr) << TTF_GetError();
  }
  std::map<std::pair<FontFamily, char32_t>, bool> provided;
  auto has = [&](FontFamily family, char32_t cp) {
    auto [at, fresh] = provided.try_emplace({family, cp}, false);
    if (fresh) at->second = TTF_GlyphIsProvided32(open[family], static_cast<Uint32>(cp)) != 0;
    return at->second;
  };

  int labels = 0;
  for (const std::string& code : testing_support::kTourLanguages) {
    SCOPED_TRACE(code);
    testing_support::tourScreens(
        {1920, 1080}, code, [&](testing_support::Harness& h, const testing_support::TourStop&) {
          std::function<void(const engine::Object&)> walk = [&](const engine::Object& o) {
            if (!o.activeInHierarchy()) return;
            if (const auto* label = o.get<engine::UiLabel>()) {
              ++labels;
              const auto decoded = test_utf8::decodeUtf8(label->text);
              ASSERT_TRUE(decoded.has_value()) << o.name();
              const FontFamily family = familyOf(label->font);
              for (char32_t cp : *decoded) {
                if (cp != U'\n') {
                  EXPECT_TRUE(has(family, cp)) << o.name() << " shows \"" << label->text << "\": no glyph U+"
                                               << std::hex << static_cast<unsigned>(cp) << std::dec << " in its font";
                }
              }
            }
            for (const engine::Object* child : o.children()) walk(*child);
          };
          for (const engine::Object* root : h.world().roots()) walk(*root);
        });
  }
  EXPECT_GT(labels, 0);
  for (auto& [family, font] : open) TTF_CloseFont(font);
  fonts = saved;
  TTF_Quit();
}

}  // namespace
