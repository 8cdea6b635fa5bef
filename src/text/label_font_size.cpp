/*
 * Both functions compare the whole code, case included, so "en" or an empty code falls through to
 * UaSize.
 */
#include "text/label_font_size.h"

namespace text {

FontSizeField sizeFieldForTableLabel(std::string_view storedCode) {
  if (storedCode == "EN" || storedCode == "DE" || storedCode == "JA") return FontSizeField::EnSize;
  return FontSizeField::UaSize;
}

FontSizeField sizeFieldForFixedLabel(std::string_view storedCode) {
  if (storedCode == "EN" || storedCode == "DE") return FontSizeField::EnSize;
  return FontSizeField::UaSize;
}

}  // namespace text
