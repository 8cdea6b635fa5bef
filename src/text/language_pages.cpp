/*
 * Pages count from 1 and the table from 0; languageOnPage does not wrap, so a stepped position
 * needs wrapLanguagePage first.
 */
#include "text/language_pages.h"

#include <array>

namespace text {
namespace {

constexpr std::array<Language, kMaxLanguages> kPages{Language::English, Language::German, Language::Polish,
                                                     Language::Ukrainian, Language::Russian};

}  // namespace

int wrapLanguagePage(int page) {
  // Stepping on from 5 gives 6, which becomes 1; stepping back from 1 gives 0, which becomes 5.
  if (page > kMaxLanguages) page = 1;
  if (page <= 0) page = kMaxLanguages;
  return page;
}

std::optional<Language> languageOnPage(int page) {
  if (page < 1 || page > kMaxLanguages) return std::nullopt;
  return kPages[static_cast<std::size_t>(page - 1)];
}

}  // namespace text
