#pragma once
// The language pages of the options screen: one page for each language whose row gives it one
// (English, German, Polish, Ukrainian, Russian; Japanese has none), stepped through with next
// and previous, wrapping round at both ends. The language of a page is languageOnPage().

#include "text/language.h"

namespace text {

inline constexpr int kMaxLanguages = pagedLanguageCount();

/// A page position after a step: above kMaxLanguages becomes 1, then 0 or below becomes
/// kMaxLanguages.
int wrapLanguagePage(int page);

}  // namespace text
