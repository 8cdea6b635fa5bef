/*
 * Each frame sets the title from the mode string held in UI_SaveLevelManager; a value other than
 * the two compared here leaves the previous title standing.
 */
#include "levels/ui_regime_text.h"

#include "levels/ui_save_level_manager.h"
#include "text/text_library.h"

namespace levels {
namespace {
constexpr int kSaveTitle = 50;  // "SAVE LEVEL"
constexpr int kLoadTitle = 51;  // "LOAD LEVEL"
}  // namespace

void UI_Regime_text::onFrame() {
  const auto& mode = UI_SaveLevelManager::regime;
  if (mode == "SaveLevel") {
    regime.text.assign(text::TextLibrary::Text(kSaveTitle));
  } else if (mode == "LoadLevel") {
    regime.text.assign(text::TextLibrary::Text(kLoadTitle));
  }
}

}  // namespace levels
