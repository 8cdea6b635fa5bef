#include "engine/platform/platform_services.h"

#include <SDL.h>

#include <cctype>

namespace engine {

std::string languageNameFromLocale(const std::string& iso) {
  std::string code;
  for (char ch : iso) {
    if (!std::isalpha(static_cast<unsigned char>(ch))) break;
    code += static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
  }
  if (code == "en") return "English";
  if (code == "de") return "German";
  if (code == "pl") return "Polish";
  if (code == "ja") return "Japanese";
  if (code == "uk") return "Ukrainian";
  if (code == "ru") return "Russian";
  return "Unknown";
}

std::string SdlSystemLanguage::name() const {
  SDL_Locale* locales = SDL_GetPreferredLocales();
  if (!locales) return "Unknown";
  std::string result = "Unknown";
  if (locales[0].language) result = languageNameFromLocale(locales[0].language);
  SDL_free(locales);
  return result;
}

}  // namespace engine
