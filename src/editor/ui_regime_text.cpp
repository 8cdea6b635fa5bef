/*
 * Rewrites the title from the panel's static mode every frame; an unset optional equals neither
 * string, which is what leaves the text alone.
 */
#include "editor/ui_regime_text.h"

#include "editor/ui_save_level_manager.h"
#include "text/text_ids.h"
#include "text/text_library.h"

namespace levels {

void UI_Regime_text::onFrame() {
  const auto& mode = UI_SaveLevelManager::regime;
  if (mode == "SaveLevel") {
    regime.text.assign(text::TextLibrary::Text(text::kTextSaveLevelTitle));
  } else if (mode == "LoadLevel") {
    regime.text.assign(text::TextLibrary::Text(text::kTextLoadLevelTitle));
  }
}

}  // namespace levels
