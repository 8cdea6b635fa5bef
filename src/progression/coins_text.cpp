/*
 * Rewrites a label each frame as the translated caption followed by the global coin count, and
 * does nothing without a label.
 */
#include "progression/coins_text.h"

#include <string>

#include "core/game_manager.h"
#include "engine/ui/ui_label.h"
#include "text/text_ids.h"
#include "text/text_library.h"

namespace progression {

void CoinsText::onFrame() {
  if (!Coins) return;
  Coins->text.assign(text::TextLibrary::Text(text::kTextYouHaveCoins));
  Coins->text += std::to_string(core::GameManager::Coins);
}

}  // namespace progression
