// The text library's first-start choice and selection, and the language pages.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/scene_numbers.h"
#include "engine/log.h"
#include "engine/scripts/ui_dump.h"
#include "harness/harness.h"
#include "text/extra_texts.h"
#include "text/language.h"
#include "text/text_library.h"
#include "text/ui_language_switch.h"

using testing_support::Harness;
using text::TextLibrary;

namespace {

constexpr engine::FontId kLatin = 1, kCyrillic = 2, kJapanese = 3;

// A bare engine whose device speaks `systemLanguage`.
struct Library {
  Harness h{false};
  // load, publicFont and lang are static and outlive the component, so a choice made by an earlier
  // test would still be in force here. Clearing them gives the state of a first start.
  explicit Library(const std::string& systemLanguage) {
    h.restartWithLanguage(systemLanguage);
    TextLibrary::load = nullptr;
    TextLibrary::publicFont = engine::kNoFont;
    TextLibrary::lang = 0;
  }
  TextLibrary& create() { return h.world().create("TextLibrary").add<TextLibrary>(kLatin, kCyrillic, kJapanese); }
};

}  // namespace

TEST(TextLibrary, FirstStartTakesTheDeviceLanguageOnce) {
  struct Case {
    const char* device;
    const char* code;
    std::string_view text53;
    engine::FontId font;
  };
  // French stands for a device language without a table and falls back to EN. Polish is stored
  // under PT and shares the second font with Ukrainian and Russian.
  const Case cases[] = {
      {"Polish", "PT", "POLSKA", kCyrillic},   {"French", "EN", "ENGLISH", kLatin},
      {"Japanese", "JA", "日本の", kJapanese}, {"Ukrainian", "UA", "УКРАЇНСЬКА", kCyrillic},
      {"German", "DE", "DEUTSCH", kLatin},     {"Russian", "RU", "РУССКИЙ", kCyrillic},
  };
  for (const Case& c : cases) {
    Library lib(c.device);
    lib.create();
    EXPECT_EQ(lib.h.store().getString("LoadLanguage"), c.code) << c.device;
    EXPECT_EQ(TextLibrary::Text(53), c.text53);
    EXPECT_EQ(TextLibrary::Text(41), " ");
    EXPECT_EQ(TextLibrary::publicFont, c.font);
  }
}

TEST(TextLibrary, AStoredLanguageIsNeverOverwrittenAndAnUnknownCodeChangesNothing) {
  // The device speaks Russian but the store holds DE, so a German table proves that the stored
  // code wins.
  Library lib("Russian");
  lib.h.store().setString("LoadLanguage", "DE");
  lib.create();
  EXPECT_EQ(lib.h.store().getString("LoadLanguage"), "DE");
  EXPECT_EQ(TextLibrary::Text(53), "DEUTSCH");

  lib.h.store().setString("LoadLanguage", "PL");  // not a code of ours
  // The German table chosen above is still set, so it stays. With load null, an unknown code leads
  // to English instead.
  lib.create();
  EXPECT_EQ(TextLibrary::Text(53), "DEUTSCH") << "the table stays";
  EXPECT_EQ(TextLibrary::Text(75), "") << "labels past the texts show nothing";
}

TEST(TextLibrary, TheTableOutlivesTheComponentThatChoseIt) {
  Library lib("English");
  // Text() reads through the static pointer, not through the component, so it still answers once
  // the object is gone.
  lib.create().object().remove();
  lib.h.step();
  EXPECT_EQ(TextLibrary::Text(45), "NO");
}

TEST(TextLibrary, ExtraTextsFollowTheCurrentTable) {
  // This test builds no Library, so it puts back by hand the static pointer it changes.
  const auto* saved = TextLibrary::load;
  TextLibrary::load = nullptr;
  EXPECT_EQ(TextLibrary::ExtraText(text::kExtraTextShare), "SHARE") << "English before a table is chosen";
  struct Case {
    std::string_view code;
    std::string_view share;
  };
  for (const Case& c : {Case{"DE", "TEILEN"}, Case{"JA", "共有"}, Case{"RU", "ПОДЕЛИТЬСЯ"}}) {
    const text::LanguageInfo* language = text::languageFromCode(c.code);
    ASSERT_NE(language, nullptr);
    // Only load changes between the rounds, so ExtraText has to tell the language from the table
    // it points at. That needs a separate table for each language, which
    // EachLanguageHasItsOwnTable checks.
    TextLibrary::load = &language->texts;
    EXPECT_EQ(TextLibrary::ExtraText(text::kExtraTextShare), c.share);
    EXPECT_EQ(TextLibrary::ExtraText(text::kExtraTextPressAnyKey), language->extraTexts[0]);
  }
  EXPECT_EQ(TextLibrary::ExtraText(text::kExtraTextCount), "") << "past the extra texts";
  TextLibrary::load = saved;
}

// From lang 0 the first step forward lands on EN and the sixth is back at EN, while the first step
// back lands on RU. Japanese, stored by the first start, is not among the five pages.
TEST(LanguagePages, StepsWrapRoundTheFivePagesFromZeroEachRun) {
  Library lib("Japanese");
  lib.create();
  auto& pages = lib.h.world().create("Pages").add<text::Ui_LanguageSwitch>();
  std::vector<std::string> forward;
  for (int i = 0; i < 6; ++i) {
    pages.NextLevelPage();
    forward.push_back(lib.h.store().getString("LoadLanguage"));
  }
  EXPECT_EQ(forward, (std::vector<std::string>{"EN", "DE", "PT", "UA", "RU", "EN"}));

  TextLibrary::lang = 0;  // a new run
  pages.PrevLevelPage();
  EXPECT_EQ(lib.h.store().getString("LoadLanguage"), "RU");
  pages.PrevLevelPage();
  EXPECT_EQ(lib.h.store().getString("LoadLanguage"), "UA");
  EXPECT_EQ(TextLibrary::Text(53), "日本の") << "the table follows only when SetLanguage runs";
  // The pages write the code to the store; SetLanguage takes it from there and moves the table, so
  // both are needed before the texts change.
  lib.h.find<TextLibrary>()->SetLanguage();
  EXPECT_EQ(TextLibrary::Text(53), "УКРАЇНСЬКА");
}

TEST(TextLibrary, AnUnknownStoredCodeOnAFreshRunShowsEnglishAndSaysSoOnce) {
  // Codes the game never writes, as an old or edited store may hold them.
  const char* codes[] = {"PO", "xx", "", "ENGLISH", "en"};
  for (const char* code : codes) {
    Harness h;  // the game's scenes
    h.store().setString("LoadLanguage", code);
    // A table left by the previous round would simply be kept for an unknown code, and the
    // fallback to English would go untested.
    TextLibrary::load = nullptr;
    TextLibrary::publicFont = engine::kNoFont;
    std::vector<std::string> warnings;
    // The sink holds a reference to warnings, so it is taken off before that vector goes out of
    // scope. Filtering by the key keeps unrelated warnings out of the count.
    engine::log::setSink([&warnings](engine::log::Level level, const std::string& line) {
      if (level == engine::log::Level::Warning && line.find("LoadLanguage") != std::string::npos) {
        warnings.push_back(line);
      }
    });
    h.load(core::Menu);
    h.step(2);
    EXPECT_TRUE(engine::findControlByCaption(h.world(), "OPTIONS")) << '"' << code << "\"\n"
                                                                    << engine::formatUiDump(h.world());
    EXPECT_EQ(TextLibrary::publicFont, h.find<TextLibrary>()->ENFont) << code;
    ASSERT_TRUE(h.click("OPTIONS")) << code;
    h.step(2);
    EXPECT_TRUE(engine::findControlByCaption(h.world(), "BACK")) << code;
    engine::log::setSink({});
    EXPECT_EQ(warnings.size(), 1u) << '"' << code << "\": one line however many scenes select the table";
    EXPECT_EQ(h.store().getString("LoadLanguage"), code) << "the stored code is left as it is";
  }
}

TEST(TextLibrary, AHugeUnknownCodeIsQuotedShortAndEscapedInItsOneLine) {
  // An edited store: ten megabytes of code with a terminal's escapes in it.
  const std::string code = "\x1b[2J\x1b]0;owned\x07" + std::string(10'000'000, 'Z');  // NOLINT: ten megabytes
  Harness h;
  h.store().setString("LoadLanguage", code);
  TextLibrary::load = nullptr;
  std::vector<std::string> warnings;
  engine::log::setSink([&warnings](engine::log::Level level, const std::string& line) {
    if (level == engine::log::Level::Warning && line.find("LoadLanguage") != std::string::npos) {
      warnings.push_back(line);
    }
  });
  h.load(core::Menu);
  h.step(30);
  ASSERT_TRUE(h.click("OPTIONS"));
  h.step(30);
  engine::log::setSink({});
  ASSERT_EQ(warnings.size(), 1u);
  EXPECT_LT(warnings[0].size(), 400u) << warnings[0].substr(0, 400);
  EXPECT_EQ(warnings[0].find('\x1b'), std::string::npos) << "no escape reaches the terminal";
  EXPECT_EQ(warnings[0].find('\x07'), std::string::npos);
  // The escape byte must arrive as the four visible characters \x1B, with a capital hex digit.
  EXPECT_NE(warnings[0].find("\\x1B[2J"), std::string::npos) << warnings[0].substr(0, 400);
  EXPECT_NE(warnings[0].find("(10000014 bytes)"), std::string::npos) << warnings[0].substr(0, 400);
  EXPECT_TRUE(engine::findControlByCaption(h.world(), "BACK")) << "English stands in";
}
