/*
 * Keeps one page index within the list and reapplies it to the pages and both buttons after each
 * move.
 */
#include "progression/ui_levels_switch.h"

#include "engine/ui/ui_button.h"
#include "engine/world/object.h"

namespace progression {

void Ui_LevelsSwitch::onStart() {
  page = 0;
  CheckLevelsPages();
}

void Ui_LevelsSwitch::NextLevelPage() {
  if (page < lastPage()) ++page;
  CheckLevelsPages();
}

void Ui_LevelsSwitch::PrevLevelPage() {
  if (page > 0) --page;
  CheckLevelsPages();
}

void Ui_LevelsSwitch::CheckLevelsPages() {
  for (std::size_t i = 0; i < LevelPage.size(); ++i)
    if (LevelPage[i]) LevelPage[i]->setActive(static_cast<int>(i) == page);
  if (Prev) Prev->interactable = page != 0;
  // With no pages lastPage() is -1, so page 0 leaves both controls unusable.
  if (Next) Next->interactable = page < lastPage();
}

}  // namespace progression
