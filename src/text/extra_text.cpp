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

std::string fillIn(std::string_view pattern, std::initializer_list<std::string_view> values) {
  const std::vector<std::string_view> v(values);
  std::string out;
  out.reserve(pattern.size() + 16);
  for (std::size_t i = 0; i < pattern.size(); ++i) {
    if (pattern[i] == '{' && i + 2 < pattern.size() && pattern[i + 2] == '}' && pattern[i + 1] >= '1' &&
        pattern[i + 1] <= '9') {
      const auto n = static_cast<std::size_t>(pattern[i + 1] - '1');
      if (n < v.size()) {
        out += v[n];
        i += 2;
        continue;
      }
    }
    out += pattern[i];
  }
  return out;
}

void LoadExtra_Text::refresh() {
  auto* label = object().get<engine::UiLabel>();
  if (!label) return;
  label->text = extraText(index_);
  label->font = TextLibrary::publicFont;
  const bool en =
      sizeFieldForFixedLabel(engine().store().getString(core::keys::kLoadLanguage)) == FontSizeField::EnSize;
  label->fontSize = static_cast<float>(en ? enSize_ : uaSize_);
}

}  // namespace text
