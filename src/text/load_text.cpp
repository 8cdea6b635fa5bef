/*
 * Styles the label on its own object once, at creation, and leaves its text alone.
 */
#include "text/load_text.h"

#include "core/stored_keys.h"
#include "engine/engine.h"
#include "engine/ui/ui_label.h"
#include "text/label_font_size.h"
#include "text/text_library.h"

namespace text {

void Load_Text::onCreate() {
  auto* label = object().get<engine::UiLabel>();
  if (!label) return;
  const bool en =
      sizeFieldForFixedLabel(engine().store().getStringView(core::keys::kLoadLanguage)) == FontSizeField::EnSize;
  label->fontSize = static_cast<float>(en ? EN_Size : UA_Size);
  // Takes the font as it is now: before TextLibrary::SetLanguage() has run this is kNoFont, and
  // this class does not set it again.
  label->font = TextLibrary::publicFont;
}

}  // namespace text
