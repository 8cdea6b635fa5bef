/*
 * Finds the language row of a stored code and returns the size field it holds for that kind of
 * label, or UaSize without a row.
 */
#include "text/label_font_size.h"

namespace text {

FontSizeField sizeFieldForTableLabel(std::string_view storedCode) {
  const LanguageInfo* language = languageFromCode(storedCode);
  return language ? language->tableLabelSize : FontSizeField::UaSize;
}

FontSizeField sizeFieldForFixedLabel(std::string_view storedCode) {
  const LanguageInfo* language = languageFromCode(storedCode);
  return language ? language->fixedLabelSize : FontSizeField::UaSize;
}

}  // namespace text
