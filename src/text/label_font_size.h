#pragma once
// Which of a label's two font sizes goes with the stored language code. Each
// label carries a size for the Latin languages and a smaller one for the rest;
// the two kinds of label disagree about Japanese.

#include <string_view>

namespace text {

enum class FontSizeField { EnSize, UaSize };

/// A label that shows a table entry: EnSize for "EN", "DE" and "JA", UaSize for
/// any other code (including one that names no language).
FontSizeField sizeFieldForTableLabel(std::string_view storedCode);

/// A label whose text is fixed or written by other code: EnSize for "EN" and
/// "DE" only, UaSize for any other code, Japanese included.
FontSizeField sizeFieldForFixedLabel(std::string_view storedCode);

}  // namespace text
