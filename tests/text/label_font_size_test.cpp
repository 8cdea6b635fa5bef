/*
 * Checks which of a label's two size fields applies to a language code, asking the table label's
 * rule and the fixed label's rule about the same code. EN and DE give EnSize in both, while PT,
 * UA, RU and codes outside the set, such as FR or lower-case "en", give UaSize. JA alone splits
 * them: EnSize on table labels, UaSize on fixed ones.
 */
#include <gtest/gtest.h>

#include <string_view>

#include "text/label_font_size.h"

namespace {

using text::FontSizeField;

TEST(LabelFontSize, TableAndFixedLabelsDisagreeOnlyAboutJapanese) {
  struct Case {
    std::string_view code;
    FontSizeField tableLabel;
    FontSizeField fixedLabel;
  };
  const Case cases[] = {
      {"EN", FontSizeField::EnSize, FontSizeField::EnSize}, {"DE", FontSizeField::EnSize, FontSizeField::EnSize},
      {"JA", FontSizeField::EnSize, FontSizeField::UaSize}, {"PT", FontSizeField::UaSize, FontSizeField::UaSize},
      {"UA", FontSizeField::UaSize, FontSizeField::UaSize}, {"RU", FontSizeField::UaSize, FontSizeField::UaSize},
      {"", FontSizeField::UaSize, FontSizeField::UaSize},   {"en", FontSizeField::UaSize, FontSizeField::UaSize},
      {"FR", FontSizeField::UaSize, FontSizeField::UaSize},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(text::sizeFieldForTableLabel(c.code), c.tableLabel) << '"' << c.code << '"';
    EXPECT_EQ(text::sizeFieldForFixedLabel(c.code), c.fixedLabel) << '"' << c.code << '"';
  }
}

}  // namespace
