/*
 * Applies the static mode to the slot buttons. Because retur holds the mode last applied,
 * onFrame() reads the slots only after a switch.
 */
#include "editor/ui_save_level_manager.h"

#include "engine/engine.h"
#include "levels/slot_keys.h"

namespace levels {

void UI_SaveLevelManager::СheckLevel() {
  const engine::Store& store = engine().store();
  for (std::size_t i = 0; i < levels.size(); ++i)
    if (slotHoldsLevel(store, static_cast<int>(i) + 1)) levels[i].label.color = kWhite;
}

void UI_SaveLevelManager::onFrame() {
  const engine::Store& store = engine().store();
  // Used slots are skipped, so whoever fills a slot must enable its button, as
  // Ui_ImportLevel::write() does.
  auto setEmptySlots = [&](bool usable) {
    for (std::size_t i = 0; i < levels.size(); ++i)
      if (!slotHoldsLevel(store, static_cast<int>(i) + 1)) levels[i].usable = usable;
  };
  if (regime == "LoadLevel" && retur != 1) {
    setEmptySlots(false);
    retur = 1;
  }
  if (regime == "SaveLevel" && retur != 2) {
    setEmptySlots(true);
    retur = 2;
  }
}

}  // namespace levels
