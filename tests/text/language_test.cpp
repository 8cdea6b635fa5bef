#include <gtest/gtest.h>

#include "engine/platform/platform_services.h"

#include <set>
#include <string>
#include <string_view>

#include "text/language.h"

namespace {

using text::FontFamily;
using text::Language;

TEST(LanguageCodes, EachLanguageHasItsStoredCode) {
  struct Case {
    Language language;
    std::string_view code;
  };
  const Case cases[] = {
      {Language::English, "EN"},  {Language::German, "DE"},    {Language::Polish, "PT"},
      {Language::Japanese, "JA"}, {Language::Ukrainian, "UA"}, {Language::Russian, "RU"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(text::codeOf(c.language), c.code);
    EXPECT_EQ(text::languageFromCode(c.code), c.language) << c.code;
  }
}

TEST(LanguageCodes, EveryLanguageRoundTripsThroughItsCode) {
  std::set<std::string_view> codes;
  for (Language language : text::kLanguages) {
    codes.insert(text::codeOf(language));
    EXPECT_EQ(text::languageFromCode(text::codeOf(language)), language);
  }
  EXPECT_EQ(codes.size(), text::kLanguages.size());
}

TEST(LanguageCodes, OnlyTheSixExactCodesAreLanguages) {
  // "PL" and "UK" are the usual codes but not the stored ones; case matters.
  for (std::string_view code : {"PL", "UK", "JP", "en", "Ru", "", " EN", "EN ", "ENG", "E"}) {
    EXPECT_FALSE(text::languageFromCode(code).has_value()) << '"' << code << '"';
  }
}

TEST(SystemLanguage, NamesMapToTheirLanguageAndEverythingElseToEnglish) {
  struct Case {
    std::string_view name;
    Language expected;
  };
  const Case cases[] = {
      {"English", Language::English},   {"German", Language::German},       {"Polish", Language::Polish},
      {"Japanese", Language::Japanese}, {"Ukrainian", Language::Ukrainian}, {"Russian", Language::Russian},
      {"French", Language::English},    {"Unknown", Language::English},     {"", Language::English},
      {"russian", Language::English},   {"Belarusian", Language::English},  {"Portuguese", Language::English},
  };
  for (const Case& c : cases) EXPECT_EQ(text::languageFromSystemName(c.name), c.expected) << c.name;
}

TEST(SystemLanguage, LocalesGiveSystemNames) {
  struct Case {
    std::string_view locale;
    std::string_view name;
  };
  const Case cases[] = {
      {"en", "English"},   {"en_US", "English"},  {"en-GB", "English"}, {"de", "German"},
      {"de_AT", "German"}, {"pl", "Polish"},      {"pl_PL", "Polish"},  {"pl_PL.UTF-8", "Polish"},
      {"ja", "Japanese"},  {"ja_JP", "Japanese"}, {"uk", "Ukrainian"},  {"uk_UA", "Ukrainian"},
      {"ru", "Russian"},   {"ru_RU", "Russian"},  {"RU", "Russian"},    {"de@euro", "German"},
      {"fr", "Unknown"},   {"fr_FR", "Unknown"},  {"pt_BR", "Unknown"}, {"ua", "Unknown"},
      {"eng", "Unknown"},  {"C", "Unknown"},      {"POSIX", "Unknown"}, {"", "Unknown"},
      {"_PL", "Unknown"},
  };
  for (const Case& c : cases) EXPECT_EQ(engine::languageNameFromLocale(std::string(c.locale)), c.name) << c.locale;
}

TEST(SystemLanguage, FirstStartCodeFollowsTheDeviceLocale) {
  // The whole first-start chain: device locale, system name, stored code.
  struct Case {
    std::string_view locale;
    std::string_view code;
  };
  const Case cases[] = {
      {"pl_PL", "PT"}, {"uk_UA", "UA"}, {"ja_JP", "JA"}, {"de_DE", "DE"},
      {"ru_RU", "RU"}, {"en_US", "EN"}, {"fr_FR", "EN"}, {"", "EN"},
  };
  for (const Case& c : cases) {
    const Language language = text::languageFromSystemName(engine::languageNameFromLocale(std::string(c.locale)));
    EXPECT_EQ(text::codeOf(language), c.code) << c.locale;
  }
}

TEST(Fonts, LanguagesShareThreeFaces) {
  struct Case {
    Language language;
    FontFamily family;
  };
  const Case cases[] = {
      {Language::English, FontFamily::Latin},    {Language::German, FontFamily::Latin},
      {Language::Polish, FontFamily::Cyrillic},  {Language::Ukrainian, FontFamily::Cyrillic},
      {Language::Russian, FontFamily::Cyrillic}, {Language::Japanese, FontFamily::Japanese},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(text::fontFor(c.language), c.family) << text::codeOf(c.language);
  }
}

}  // namespace
