#pragma once
// The language pages of the options screen: five pages, stepped through with
// next and previous, wrapping round at both ends. Japanese has no page.

#include <optional>

#include "text/language.h"

namespace text {

inline constexpr int kMaxLanguages = 5;

/// A page position after a step: above kMaxLanguages becomes 1, then 0 or
/// below becomes kMaxLanguages.
int wrapLanguagePage(int page);

/// The language of page 1 to 5: English, German, Polish, Ukrainian, Russian.
/// No language for any other position.
std::optional<Language> languageOnPage(int page);

}  // namespace text
