/*
 * Asks the store about slot i + 1 for label i and only ever whitens, never restoring a colour.
 */
#include "editor/ui_check_level_color.h"

#include "engine/engine.h"
#include "levels/slot_keys.h"

namespace levels {

void UI_СheckLevelColor::СheckLevel() {
  const engine::Store& store = engine().store();
  for (std::size_t i = 0; i < levels.size(); ++i)
    if (slotHoldsLevel(store, static_cast<int>(i) + 1)) levels[i].color = kWhite;
}

}  // namespace levels
