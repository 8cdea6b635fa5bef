/*
 * Pulls caption, font and size afresh on each call, because TextLibrary sends its labels no notice
 * when the table changes.
 */
#include "text/load_language_text.h"

#include "core/stored_keys.h"
#include "engine/engine.h"
#include "engine/ui/ui_label.h"
#include "text/label_font_size.h"
#include "text/text_library.h"

namespace text {

void LoadLanguge_Text::refresh() {
  auto* label = object().get<engine::UiLabel>();
  if (!label) return;
  label->text = TextLibrary::Text(ElementText);
  label->font = TextLibrary::publicFont;
  // The size follows the stored code but the text follows the table in use, so the two can
  // disagree until SetLanguage() has run.
  const bool en =
      sizeFieldForTableLabel(engine().store().getStringView(core::keys::kLoadLanguage)) == FontSizeField::EnSize;
  label->fontSize = static_cast<float>(en ? EN_Size : UA_Size);
}

}  // namespace text
