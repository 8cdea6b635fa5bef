#include "text/language.h"

#include <cstddef>

namespace text {
namespace {

struct LanguageNames {
  Language language;
  std::string_view code;
  std::string_view systemName;
  std::string_view isoCode;  // ISO 639-1, as in locales
};

constexpr std::array<LanguageNames, 6> kNames{{
    {Language::English, "EN", "English", "en"},
    {Language::German, "DE", "German", "de"},
    {Language::Polish, "PT", "Polish", "pl"},
    {Language::Japanese, "JA", "Japanese", "ja"},
    {Language::Ukrainian, "UA", "Ukrainian", "uk"},
    {Language::Russian, "RU", "Russian", "ru"},
}};

const LanguageNames& namesOf(Language language) {
  for (const LanguageNames& names : kNames) {
    if (names.language == language) return names;
  }
  return kNames[0];  // unreachable for a valid enum value
}

char lowerAscii(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; }

bool equalsIgnoringCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    if (lowerAscii(a[i]) != lowerAscii(b[i])) return false;
  }
  return true;
}

}  // namespace

std::string_view codeOf(Language language) { return namesOf(language).code; }

std::optional<Language> languageFromCode(std::string_view code) {
  for (const LanguageNames& names : kNames) {
    if (names.code == code) return names.language;
  }
  return std::nullopt;
}

Language languageFromSystemName(std::string_view name) {
  for (const LanguageNames& names : kNames) {
    if (names.systemName == name) return names.language;
  }
  return Language::English;
}

std::string_view systemLanguageNameFromLocale(std::string_view locale) {
  // The language part ends at the region ("_PL", "-PL"), the encoding (".UTF-8")
  // or a modifier ("@euro").
  const std::size_t end = locale.find_first_of("_-.@");
  const std::string_view iso = locale.substr(0, end);
  for (const LanguageNames& names : kNames) {
    if (equalsIgnoringCase(iso, names.isoCode)) return names.systemName;
  }
  return "Unknown";
}

FontFamily fontFor(Language language) {
  switch (language) {
    case Language::English:
    case Language::German:
      return FontFamily::Latin;
    case Language::Polish:
    case Language::Ukrainian:
    case Language::Russian:
      return FontFamily::Cyrillic;
    case Language::Japanese:
      return FontFamily::Japanese;
  }
  return FontFamily::Latin;
}

}  // namespace text
