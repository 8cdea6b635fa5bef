/*
 * Checks the lookups that lead to a language's row: by stored code, by system name, and from a
 * device locale through its system name. A code without a row gives null, while an unmatched
 * system name falls back to English. The last test checks the font family in each row.
 */
#include <gtest/gtest.h>

#include "engine/platform/platform_services.h"

#include <set>
#include <string>
#include <string_view>

#include "text/language.h"
#include "text/language_row.h"

namespace {

using test_language::row;
using text::FontFamily;
using text::LanguageInfo;

TEST(LanguageCodes, EachLanguageHasItsStoredCode) {
  struct Case {
    std::string_view systemName;
    std::string_view code;
  };
  const Case cases[] = {
      {"English", "EN"}, {"German", "DE"}, {"Polish", "PT"}, {"Japanese", "JA"}, {"Ukrainian", "UA"}, {"Russian", "RU"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(text::languageFromSystemName(c.systemName).code, c.code);
    EXPECT_EQ(row(c.code).systemName, c.systemName) << c.code;
  }
}

TEST(LanguageCodes, EveryLanguageRoundTripsThroughItsCode) {
  std::set<std::string_view> codes;
  for (const LanguageInfo& language : text::kLanguages) {
    codes.insert(language.code);
    // Addresses are compared, so the loop has to bind by reference: a copied row would have an
    // address of its own and fail.
    EXPECT_EQ(text::languageFromCode(language.code), &language);
  }
  // The set drops duplicates, so two languages sharing a code would leave it smaller than the
  // table.
  EXPECT_EQ(codes.size(), text::kLanguages.size());
}

TEST(LanguageCodes, OnlyTheSixExactCodesAreLanguages) {
  // "PL" and "UK" are the usual codes but not the stored ones; case matters.
  for (std::string_view code : {"PL", "UK", "JP", "en", "Ru", "", " EN", "EN ", "ENG", "E"}) {
    EXPECT_EQ(text::languageFromCode(code), nullptr) << '"' << code << '"';
  }
}

TEST(SystemLanguage, NamesMapToTheirLanguageAndEverythingElseToEnglish) {
  struct Case {
    std::string_view name;
    std::string_view expected;
  };
  // Case counts, so "russian" falls back to English. "Portuguese" does too, although PT is a
  // stored code: that one belongs to Polish.
  const Case cases[] = {
      {"English", "EN"},   {"German", "DE"},  {"Polish", "PT"},     {"Japanese", "JA"},
      {"Ukrainian", "UA"}, {"Russian", "RU"}, {"French", "EN"},     {"Unknown", "EN"},
      {"", "EN"},          {"russian", "EN"}, {"Belarusian", "EN"}, {"Portuguese", "EN"},
  };
  for (const Case& c : cases) EXPECT_EQ(text::languageFromSystemName(c.name).code, c.expected) << c.name;
}

TEST(SystemLanguage, LocalesGiveSystemNames) {
  struct Case {
    std::string_view locale;
    std::string_view name;
  };
  // The part before "_", "-" or "@" decides, in upper or lower case, and has to match whole: "eng"
  // is not taken for "en". "ua" is a stored code, not a locale's language, and gives Unknown.
  const Case cases[] = {
      {"en", "English"},   {"en_US", "English"},  {"en-GB", "English"},    {"de", "German"},
      {"de_AT", "German"}, {"pl", "Polish"},      {"pl_PL", "Polish"},     {"pl_PL.UTF-8", "Polish"},
      {"ja", "Japanese"},  {"ja_JP", "Japanese"}, {"uk", "Ukrainian"},     {"uk_UA", "Ukrainian"},
      {"ru", "Russian"},   {"ru_RU", "Russian"},  {"RU", "Russian"},       {"de@euro", "German"},
      {"fr", "French"},    {"fr_FR", "French"},   {"pt_BR", "Portuguese"}, {"ua", "Unknown"},
      {"eng", "Unknown"},  {"C", "Unknown"},      {"POSIX", "Unknown"},    {"", "Unknown"},
      {"_PL", "Unknown"},  {"xx_XX", "Unknown"},
  };
  for (const Case& c : cases) EXPECT_EQ(engine::languageNameFromLocale(std::string(c.locale)), c.name) << c.locale;
}

TEST(SystemLanguage, FirstStartCodeFollowsTheDeviceLocale) {
  // The whole first-start chain: device locale, system name, stored code.
  struct Case {
    std::string_view locale;
    std::string_view code;
  };
  // For example, pl_PL gives Polish and then PT. fr_FR gives French, which has no row, and ends at
  // EN; the empty locale gets there by way of Unknown.
  const Case cases[] = {
      {"pl_PL", "PT"}, {"uk_UA", "UA"}, {"ja_JP", "JA"}, {"de_DE", "DE"},
      {"ru_RU", "RU"}, {"en_US", "EN"}, {"fr_FR", "EN"}, {"", "EN"},
  };
  for (const Case& c : cases) {
    const LanguageInfo& language = text::languageFromSystemName(engine::languageNameFromLocale(std::string(c.locale)));
    EXPECT_EQ(language.code, c.code) << c.locale;
  }
}

TEST(Fonts, LanguagesShareThreeFaces) {
  struct Case {
    std::string_view code;
    FontFamily family;
  };
  // Polish shares the Cyrillic family with Ukrainian and Russian, although English and German use
  // the Latin one.
  const Case cases[] = {
      {"EN", FontFamily::Latin},    {"DE", FontFamily::Latin},    {"PT", FontFamily::Cyrillic},
      {"UA", FontFamily::Cyrillic}, {"RU", FontFamily::Cyrillic}, {"JA", FontFamily::Japanese},
  };
  for (const Case& c : cases) EXPECT_EQ(row(c.code).font, c.family) << c.code;
}

}  // namespace
