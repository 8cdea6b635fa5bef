#pragma once
// The shape of a language's text table. The same index means the same text in every table;
// callers append numbers straight after entries that end in a space, and "\n" is a line break on
// the label. Each language's tables are named in its row (language.h).

#include <array>
#include <cstddef>
#include <string_view>

namespace text {

/// Entries 0 to 70. Entries 0 and 41 are a single space in every language.
inline constexpr std::size_t kTextCount = 71;

using TextTable = std::array<std::string_view, kTextCount>;

}  // namespace text
