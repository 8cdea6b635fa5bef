/*
 * One table ties each language to its stored code and system name, and the lookups scan it in
 * either direction. A code from codeOf therefore reads back as the same language. The font is
 * chosen apart from the table, by a switch.
 */
#include "text/language.h"

namespace text {
namespace {

struct LanguageNames {
  Language language;
  std::string_view code;
  std::string_view systemName;
};

// Codes and system names must stay unique, since the first match wins. English stays first because
// namesOf falls back to entry 0.
constexpr std::array<LanguageNames, 6> kNames{{
    {Language::English, "EN", "English"},
    {Language::German, "DE", "German"},
    {Language::Polish, "PT", "Polish"},
    {Language::Japanese, "JA", "Japanese"},
    {Language::Ukrainian, "UA", "Ukrainian"},
    {Language::Russian, "RU", "Russian"},
}};

const LanguageNames& namesOf(Language language) {
  for (const LanguageNames& names : kNames) {
    if (names.language == language) return names;
  }
  return kNames[0];  // unreachable for a valid enum value
}

}  // namespace

std::string_view codeOf(Language language) { return namesOf(language).code; }

std::optional<Language> languageFromCode(std::string_view code) {
  for (const LanguageNames& names : kNames) {
    if (names.code == code) return names.language;
  }
  // Empty rather than English, so TextLibrary::SetLanguage can notice an unknown code and keep the
  // table in use.
  return std::nullopt;
}

Language languageFromSystemName(std::string_view name) {
  for (const LanguageNames& names : kNames) {
    if (names.systemName == name) return names.language;
  }
  return Language::English;
}

FontFamily fontFor(Language language) {
  switch (language) {
    case Language::English:
    case Language::German: return FontFamily::Latin;
    case Language::Polish:
    case Language::Ukrainian:
    case Language::Russian: return FontFamily::Cyrillic;
    case Language::Japanese: return FontFamily::Japanese;
  }
  return FontFamily::Latin;
}

}  // namespace text
