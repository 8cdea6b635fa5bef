#pragma once
// The six languages of the game: the two-letter codes kept in the store, the
// system language names they are chosen from on a first start, and which of
// the three fonts draws each of them.

#include <array>
#include <optional>
#include <string_view>

namespace text {

enum class Language { English, German, Polish, Japanese, Ukrainian, Russian };

/// All six, in the order a stored code is tested against them.
inline constexpr std::array<Language, 6> kLanguages{Language::English,  Language::German,    Language::Polish,
                                                    Language::Japanese, Language::Ukrainian, Language::Russian};

/// The three font faces. English and German share the Latin face; Polish,
/// Ukrainian and Russian share one face that covers both Polish Latin and
/// Cyrillic; Japanese has its own.
enum class FontFamily { Latin, Cyrillic, Japanese };

/// The code kept under keys::kLoadLanguage: "EN", "DE", "PT" (Polish), "JA",
/// "UA" (Ukrainian) or "RU".
std::string_view codeOf(Language language);

/// The language of a stored code; exact, case-sensitive match. Any other text
/// (including "PL" or "uk") is no language.
std::optional<Language> languageFromCode(std::string_view code);

/// The first-start choice: "English", "German", "Polish", "Japanese",
/// "Ukrainian" and "Russian" map to their language, every other name to English.
Language languageFromSystemName(std::string_view name);

FontFamily fontFor(Language language);

}  // namespace text
