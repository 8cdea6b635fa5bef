/*
 * Turns the device's most preferred locale into an English language name. The SDL query passes its
 * language code to a lookup that normalises it and scans a fixed table. No locale list, an entry
 * without a language and an unlisted code all end as "Unknown".
 */
#include "engine/platform/platform_services.h"

#include <SDL.h>

#include <array>
#include <cctype>
#include <string_view>

namespace engine {

namespace {

struct LanguageName {
  std::string_view iso;  // ISO 639-1, lower case
  std::string_view name;
};

// The device languages the platform reports by name, whichever of them the game speaks: a game
// that adds a language finds its name here already.
constexpr auto kLanguageNames = std::to_array<LanguageName>({
    {"af", "Afrikaans"},  {"ar", "Arabic"},    {"be", "Belarusian"}, {"bg", "Bulgarian"}, {"ca", "Catalan"},
    {"cs", "Czech"},      {"da", "Danish"},    {"de", "German"},     {"el", "Greek"},     {"en", "English"},
    {"es", "Spanish"},    {"et", "Estonian"},  {"eu", "Basque"},     {"fi", "Finnish"},   {"fo", "Faroese"},
    {"fr", "French"},     {"he", "Hebrew"},    {"hi", "Hindi"},      {"hr", "Croatian"},  {"hu", "Hungarian"},
    {"id", "Indonesian"}, {"is", "Icelandic"}, {"it", "Italian"},    {"ja", "Japanese"},  {"ko", "Korean"},
    {"lt", "Lithuanian"}, {"lv", "Latvian"},   {"nb", "Norwegian"},  {"nl", "Dutch"},     {"nn", "Norwegian"},
    {"no", "Norwegian"},  {"pl", "Polish"},    {"pt", "Portuguese"}, {"ro", "Romanian"},  {"ru", "Russian"},
    {"sk", "Slovak"},     {"sl", "Slovenian"}, {"sr", "Serbian"},    {"sv", "Swedish"},   {"th", "Thai"},
    {"tr", "Turkish"},    {"uk", "Ukrainian"}, {"vi", "Vietnamese"}, {"zh", "Chinese"},
});

}  // namespace

std::string languageNameFromLocale(const std::string& iso) {
  std::string code;
  for (char ch : iso) {
    // Stops at the first non-letter, so "pt_BR" gives "pt". The cast matters: a negative char
    // passed to isalpha is undefined behaviour.
    if (!std::isalpha(static_cast<unsigned char>(ch))) break;
    code += static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
  }
  // The whole code must match: "fil" gives "Unknown", not Finnish, and so does an empty code.
  for (const LanguageName& language : kLanguageNames)
    if (language.iso == code) return std::string(language.name);
  return "Unknown";
}

std::string SdlSystemLanguage::name() const {
  SDL_Locale* locales = SDL_GetPreferredLocales();
  if (!locales) return "Unknown";
  std::string result = "Unknown";
  // Later preferences are not tried, even when this one is unlisted. The result owns its text, so
  // the list can be freed next.
  if (locales[0].language) result = languageNameFromLocale(locales[0].language);
  SDL_free(locales);
  return result;
}

}  // namespace engine
