/*
 * Checks how a page number moves, wraps and turns into a language code. Two tests start at page 0,
 * which holds no language, and take six steps in one direction; the others probe the wrap and the
 * page lookup directly.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "text/language.h"
#include "text/language_pages.h"

namespace {

// One step on the pages as the options screen takes it: move, wrap, and the
// code that is then stored.
std::string step(int& page, int by) {
  // Written back through the reference, so the next call goes on from the wrapped page: 5 + 1 is
  // 6, stored as 1.
  page = text::wrapLanguagePage(page + by);
  const text::LanguageInfo* language = text::languageOnPage(page);
  return language ? std::string(language->code) : std::string("?");
}

TEST(LanguagePages, ForwardFromTheStartOfARunCyclesThroughFiveLanguages) {
  int page = 0;
  std::vector<std::string> stored;
  stored.reserve(6);
  for (int i = 0; i < 6; ++i) stored.push_back(step(page, +1));
  EXPECT_EQ(stored, (std::vector<std::string>{"EN", "DE", "PT", "UA", "RU", "EN"}));
}

TEST(LanguagePages, BackFromTheStartOfARunBeginsWithRussian) {
  int page = 0;
  std::vector<std::string> stored;
  stored.reserve(6);
  for (int i = 0; i < 6; ++i) stored.push_back(step(page, -1));
  EXPECT_EQ(stored, (std::vector<std::string>{"RU", "UA", "PT", "DE", "EN", "RU"}));
}

TEST(LanguagePages, WrapKeepsPositionsWithinOneToFive) {
  struct Case {
    int page;
    int wrapped;
  };
  // Overshooting lands on the opposite end, however far it goes: 100 gives 1, where counting round
  // in fives would give 5.
  const Case cases[] = {{1, 1}, {3, 3}, {5, 5}, {6, 1}, {0, 5}, {-1, 5}, {100, 1}, {-100, 5}};
  for (const Case& c : cases) EXPECT_EQ(text::wrapLanguagePage(c.page), c.wrapped) << c.page;
}

TEST(LanguagePages, JapaneseHasNoPage) {
  for (int page = -2; page <= text::kMaxLanguages + 2; ++page) {
    const text::LanguageInfo* language = text::languageOnPage(page);
    EXPECT_TRUE(language == nullptr || language->code != "JA") << page;
  }
  EXPECT_EQ(text::languageOnPage(0), nullptr);
  EXPECT_EQ(text::languageOnPage(text::kMaxLanguages + 1), nullptr);
}

}  // namespace
