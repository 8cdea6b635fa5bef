#include "progression/ui_level_unlocker.h"

#include <algorithm>
#include <climits>
#include <string>

#include "core/game_manager.h"
#include "core/store_change.h"
#include "core/stored_keys.h"
#include "engine/engine.h"
#include "engine/ui/ui_button.h"
#include "engine/ui/ui_label.h"
#include "text/text_ids.h"
#include "text/text_library.h"

namespace progression {

using core::GameManager;
using text::TextLibrary;

int Ui_LevelUnlocker::price() const {
  const long long price = static_cast<long long>(Unlocker) * GameManager::UnlockLevelPrice;
  return static_cast<int>(std::clamp<long long>(price, INT_MIN, INT_MAX));
}

void Ui_LevelUnlocker::CheckLevels() {
  UnlockerLevels = engine().store().getInt(key());
  for (engine::UiButton* button : Levels)
    if (button) button->interactable = false;
  const int open = std::clamp(UnlockerLevels, 0, static_cast<int>(Levels.size()));
  for (int i = 0; i < open; ++i)
    if (Levels[static_cast<std::size_t>(i)]) Levels[static_cast<std::size_t>(i)]->interactable = true;
}

void Ui_LevelUnlocker::onFrame() {
  if (engine().store().getInt(key()) != UnlockerLevels) CheckLevels();
  Unlocker = UnlockerLevels;

  if (UnlockNextLevelText) {
    std::string& text = UnlockNextLevelText->text;
    text.assign(TextLibrary::Text(text::kTextUnlockNextLevel));
    text += '\n';
    text += std::to_string(price());
    text += ' ';
    text += TextLibrary::Text(text::kTextCoin);
  }
  if (CoinsText) {
    CoinsText->text.assign(TextLibrary::Text(text::kTextCoins));
    CoinsText->text += ": ";
    CoinsText->text += std::to_string(GameManager::Coins);
  }
  // Once every level of the set is open there is nothing left to buy: the control would take
  // coins and open nothing.
  const bool allOpen = UnlockerLevels >= static_cast<int>(Levels.size());
  if (UnlockNextLevel) UnlockNextLevel->interactable = price() <= GameManager::Coins && !allOpen;
}

void Ui_LevelUnlocker::UnlockLevel() {
  // The control's rule again, against the store: a second press in the frame of the first comes
  // before the control shows the new price.
  // The level count and the coins are one change: both land or neither does.
  core::StoreChange change(engine().store());
  const int open = change.getInt(key());
  if (open != UnlockerLevels || open >= static_cast<int>(Levels.size()) || price() > change.getInt(core::keys::kCoins))
    return;
  change.addInt(key(), 1).addCoins(-price()).commit();
}

}  // namespace progression
