#pragma once
// The text library: the six language tables and the current table and font that every label
// reads. On the very first start it picks the language from the device's language; later
// creations select the table from the stored code again.

#include <set>
#include <string>
#include <string_view>

#include "engine/platform/draw_list.h"
#include "engine/world/component.h"
#include "text/language.h"
#include "text/language_pages.h"

namespace text {

class TextLibrary : public engine::Component {
 public:
  /// The fonts of the three families, set in the scene data.
  TextLibrary(engine::FontId enFont, engine::FontId uaRuFont, engine::FontId jaFont)
      : ENFont(enFont), UA_RUFont(uaRuFont), JAFont(jaFont) {}

  // The tables under the text library's own field names (shared constant data, valid
  // for the whole run); every language's table is in its row (language.h).
  const TextTable& EN_Text = kEnglishTexts;
  const TextTable& DE_Text = kGermanTexts;
  const TextTable& PT_Text = kPolishTexts;
  const TextTable& JA_Text = kJapaneseTexts;
  const TextTable& UA_Text = kUkrainianTexts;
  const TextTable& RU_Text = kRussianTexts;
  engine::FontId ENFont;
  engine::FontId UA_RUFont;
  engine::FontId JAFont;

  // Process-wide: the current table and its font, and the language pages' state.
  static inline const TextTable* load = nullptr;
  static inline engine::FontId publicFont = engine::kNoFont;
  static constexpr int MaxLanguages = kMaxLanguages;
  static inline int lang = 0;
  static inline int option = 0;

  /// Entry `index` of the current table; empty when no table is chosen yet or the index is past
  /// the table's texts (labels on 71 to 79 show nothing).
  static std::string_view Text(int index);
  /// Entry `index` of the extra texts (extra_texts.h) of the language whose table `load` is:
  /// English before a table is chosen, empty past the extra texts.
  static std::string_view ExtraText(std::size_t index);

  void onCreate() override;
  /// Points `load` and `publicFont` at the stored language's table and font. A stored code that
  /// names no language keeps the table in use, or takes English when none is chosen yet (so
  /// captions never go blank); either way one warning per such code and run is logged.
  void SetLanguage();

  /// Unknown stored codes already logged this run.
  static inline std::set<std::string> warnedCodes;
};

}  // namespace text
