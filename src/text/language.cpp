/*
 * Finds a language's row by code, system name, page or text table, each by a scan of kLanguages
 * that stops at the first match. Two compile-time checks keep codes and pages unique, so the row
 * order cannot change what those two lookups find. Results point into the constant table and stay
 * valid for the whole run.
 */
#include "text/language.h"

namespace text {
namespace {

// The rows' own rules: a stored code names one language, and the pages run 1, 2, ... with one
// language each.
constexpr bool codesAreDistinct() {
  for (std::size_t i = 0; i < kLanguages.size(); ++i)
    for (std::size_t j = i + 1; j < kLanguages.size(); ++j)
      if (kLanguages[i].code == kLanguages[j].code) return false;
  return true;
}
static_assert(codesAreDistinct(), "two languages share a stored code");

constexpr bool pagesRunFromOne() {
  // Pages 1, 2 and 4 would make the count 3, and page 3 would have no holder, which fails the
  // build.
  for (int page = 1; page <= pagedLanguageCount(); ++page) {
    int holders = 0;
    for (const LanguageInfo& language : kLanguages) holders += language.page == page ? 1 : 0;
    if (holders != 1) return false;
  }
  // Negative pages are not in the count, so the loop above would miss them.
  for (const LanguageInfo& language : kLanguages)
    if (language.page < 0) return false;
  return true;
}
static_assert(pagesRunFromOne(), "language pages are 1, 2, ... with one language each");

}  // namespace

const LanguageInfo* languageFromCode(std::string_view code) {
  for (const LanguageInfo& language : kLanguages) {
    if (language.code == code) return &language;
  }
  return nullptr;
}

const LanguageInfo& languageFromSystemName(std::string_view name) {
  for (const LanguageInfo& language : kLanguages) {
    if (language.systemName == name) return language;
  }
  return kLanguages.front();
}

const LanguageInfo* languageOnPage(int page) {
  // Page 0 marks a row without a page; without this test, 0 would find the Japanese row.
  if (page < 1) return nullptr;
  for (const LanguageInfo& language : kLanguages) {
    if (language.page == page) return &language;
  }
  return nullptr;
}

const LanguageInfo* languageOfTable(const TextTable* texts) {
  for (const LanguageInfo& language : kLanguages) {
    // Compares addresses, not contents: a copy of a table matches no language.
    if (&language.texts == texts) return &language;
  }
  return nullptr;
}

}  // namespace text
