#pragma once
// Which of a label's two font sizes goes with the stored language code. Each label carries a
// size for the Latin languages and a smaller one for the rest; the language's row says which it
// takes, and the two kinds of label disagree about Japanese.

#include <string_view>

#include "text/language.h"

namespace text {

/// A label that shows a table entry: the row's tableLabelSize (EnSize for "EN", "DE" and "JA");
/// UaSize for a code that names no language.
FontSizeField sizeFieldForTableLabel(std::string_view storedCode);

/// A label whose text is fixed or written by other code: the row's fixedLabelSize (EnSize for
/// "EN" and "DE" only, Japanese included among the rest); UaSize for a code that names no
/// language.
FontSizeField sizeFieldForFixedLabel(std::string_view storedCode);

}  // namespace text
