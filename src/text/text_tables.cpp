/*
 * Hands out a language's shared constant table by reference, so nothing is copied.
 */
#include "text/text_tables.h"

namespace text {

const TextTable& table(Language language) {
  switch (language) {
    case Language::English: return kEnglishTexts;
    case Language::German: return kGermanTexts;
    case Language::Polish: return kPolishTexts;
    case Language::Japanese: return kJapaneseTexts;
    case Language::Ukrainian: return kUkrainianTexts;
    case Language::Russian: return kRussianTexts;
  }
  // Reached only by a value outside the enum.
  return kEnglishTexts;
}

}  // namespace text
