#pragma once
// The game's languages, one row each: the code kept under "LoadLanguage", the system language it
// is chosen for on a first start, the font family that draws it, its two text tables, its place
// on the options' language pages and which of a label's two font sizes it takes. A new language
// is one row here (with the two lines declaring its tables) and its own text file, which defines
// them; a new font family is more (font_files.cpp, the fonts the scenes give the text library).

#include <array>
#include <cstddef>
#include <string_view>

#include "text/extra_texts.h"
#include "text/text_tables.h"

namespace text {

/// The font faces. English and German share the Latin face; Polish, Ukrainian and Russian share
/// one face that covers both Polish Latin and Cyrillic; Japanese has its own.
enum class FontFamily { Latin, Cyrillic, Japanese };

/// Which of a label's two sizes a language takes: the one for the Latin languages or the other.
enum class FontSizeField { EnSize, UaSize };

struct LanguageInfo {
  std::string_view code;        // kept under "LoadLanguage"; exact and case-sensitive
  std::string_view systemName;  // the platform's name of the system language it is chosen for
  FontFamily font;
  const TextTable& texts;
  const ExtraTextTable& extraTexts;
  int page;                      // its place on the language pages, from 1; 0 for none
  FontSizeField tableLabelSize;  // for a label that shows a table entry (LoadLanguge_Text)
  FontSizeField fixedLabelSize;  // for a label of fixed or written text (Load_Text)
};

// The tables, constant data valid for the whole run, each pair defined in its language's text file.
extern const TextTable kEnglishTexts;
extern const ExtraTextTable kEnglishExtraTexts;
extern const TextTable kGermanTexts;
extern const ExtraTextTable kGermanExtraTexts;
extern const TextTable kPolishTexts;
extern const ExtraTextTable kPolishExtraTexts;
extern const TextTable kJapaneseTexts;
extern const ExtraTextTable kJapaneseExtraTexts;
extern const TextTable kUkrainianTexts;
extern const ExtraTextTable kUkrainianExtraTexts;
extern const TextTable kRussianTexts;
extern const ExtraTextTable kRussianExtraTexts;

namespace language_table {  // where the rows may call the enums' values by their short names
using enum FontFamily;
using enum FontSizeField;

/// Every language, in the order a stored code and a system name are tested against them. The
/// first row stands in for a system language the game does not have.
// clang-format off
inline constexpr auto kLanguages = std::to_array<LanguageInfo>({
//   code  system name   font      texts             extra texts            page  table label  fixed label
    {"EN", "English",    Latin,    kEnglishTexts,    kEnglishExtraTexts,    1,    EnSize,      EnSize},
    {"DE", "German",     Latin,    kGermanTexts,     kGermanExtraTexts,     2,    EnSize,      EnSize},
    {"PT", "Polish",     Cyrillic, kPolishTexts,     kPolishExtraTexts,     3,    UaSize,      UaSize},
    {"JA", "Japanese",   Japanese, kJapaneseTexts,   kJapaneseExtraTexts,   0,    EnSize,      UaSize},
    {"UA", "Ukrainian",  Cyrillic, kUkrainianTexts,  kUkrainianExtraTexts,  4,    UaSize,      UaSize},
    {"RU", "Russian",    Cyrillic, kRussianTexts,    kRussianExtraTexts,    5,    UaSize,      UaSize},
});
// clang-format on

}  // namespace language_table

using language_table::kLanguages;

/// How many languages have a page: the pages run from 1 to this.
constexpr int pagedLanguageCount() {
  int count = 0;
  for (const LanguageInfo& language : kLanguages) count += language.page > 0 ? 1 : 0;
  return count;
}

/// The language of a stored code, or null for any other text (including "PL" or "uk").
const LanguageInfo* languageFromCode(std::string_view code);

/// The first-start choice: the language whose system name is `name`, else the first row.
const LanguageInfo& languageFromSystemName(std::string_view name);

/// The language on page `page`, or null for a position no language has.
const LanguageInfo* languageOnPage(int page);

/// The language whose fixed table is `texts`, or null (none chosen yet, or another table).
const LanguageInfo* languageOfTable(const TextTable* texts);

}  // namespace text
