/*
 * Looks up extra texts in the current language, fills their numbered places with values and keeps
 * a label showing the result. The current language is the row whose fixed table is the one
 * TextLibrary::load points to. The label's refresh() runs at the start and on every frame: it sets
 * font and size each time but rebuilds the string only when that pointer has changed. A later
 * change to `lead` or `values` alone therefore does not reach the label.
 */
#include "text/extra_text.h"

#include <vector>

#include "core/stored_keys.h"
#include "engine/engine.h"
#include "engine/ui/ui_label.h"
#include "text/label_font_size.h"
#include "text/language.h"
#include "text/text_library.h"

namespace text {

std::string_view extraText(std::size_t index) {
  const LanguageInfo* language = languageOfTable(TextLibrary::load);
  const ExtraTextTable& table = language ? language->extraTexts : kLanguages.front().extraTexts;
  return index < table.size() ? table[index] : std::string_view{};
}

namespace {

template <typename Values>
std::string fill(std::string_view pattern, const Values& values) {
  std::string out;
  out.reserve(pattern.size() + 16);
  for (std::size_t i = 0; i < pattern.size(); ++i) {
    // The length test comes before the reads, so a pattern that ends in "{1" is copied as written.
    if (pattern[i] == '{' && i + 2 < pattern.size() && pattern[i + 2] == '}' && pattern[i + 1] >= '1' &&
        pattern[i + 1] <= '9') {
      const auto n = static_cast<std::size_t>(pattern[i + 1] - '1');
      if (n < values.size()) {
        out += values[n];
        // With the loop's own step this passes all three characters of the place. The value goes
        // straight to the output and is not scanned, so a "{2}" inside it stays.
        i += 2;
        continue;
      }
    }
    out += pattern[i];
  }
  return out;
}

}  // namespace

std::string fillIn(std::string_view pattern, std::initializer_list<std::string_view> values) {
  return fill(pattern, std::vector<std::string_view>(values));
}

std::string fillIn(std::string_view pattern, const std::vector<std::string>& values) { return fill(pattern, values); }

void LoadExtra_Text::refresh() {
  auto* label = object().get<engine::UiLabel>();
  if (!label) return;
  label->font = TextLibrary::publicFont;
  const bool en =
      sizeFieldForFixedLabel(engine().store().getString(core::keys::kLoadLanguage)) == FontSizeField::EnSize;
  label->fontSize = static_cast<float>(en ? enSize_ : uaSize_);
  // The text changes only with the language: made again then, so an idle frame makes nothing.
  if (written_ && writtenFor_ == TextLibrary::load) return;
  // A flag of its own is needed because the table pointer may still be null at the first refresh,
  // equal to the initial writtenFor_; the label would then stay unwritten.
  written_ = true;
  writtenFor_ = TextLibrary::load;
  std::string shown = lead ? std::string(extraText(*lead)) + ": " : std::string();
  shown += values.empty() ? std::string(extraText(index_)) : fillIn(extraText(index_), values);
  label->text = std::move(shown);
}

}  // namespace text
