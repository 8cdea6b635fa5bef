#pragma once
// The game's texts, one table per language. The same index means the same
// text in every table; callers append numbers straight after entries that end
// in a space, and "\n" is a line break on the label.

#include <array>
#include <cstddef>
#include <string_view>

#include "text/language.h"

namespace text {

/// Entries 0 to 70. Entries 0 and 41 are a single space in every language.
inline constexpr std::size_t kTextCount = 71;

using TextTable = std::array<std::string_view, kTextCount>;

/// The tables themselves; constant data, valid for the whole run.
extern const TextTable kEnglishTexts;
extern const TextTable kGermanTexts;
extern const TextTable kPolishTexts;
extern const TextTable kJapaneseTexts;
extern const TextTable kUkrainianTexts;
extern const TextTable kRussianTexts;

/// The table of a language. The reference stays valid for the whole run.
const TextTable& table(Language language);

}  // namespace text
