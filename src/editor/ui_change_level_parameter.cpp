/*
 * Turns a press on a slot button into a stored slot number and a scene request, with
 * `Ui_PlayEdit_Toggle::CustumChange` choosing between play (0) and edit (1).
 */
#include "editor/ui_change_level_parameter.h"

#include "core/scene_numbers.h"
#include "core/stored_keys.h"
#include "editor/create_level_board.h"
#include "editor/ui_play_edit_toggle.h"
#include "engine/engine.h"
#include "levels/load_board.h"
#include "levels/slot_keys.h"

namespace levels {

void Ui_change_level_parameter::onStart() { LevelToEdit = slotNumber(label); }

void Ui_change_level_parameter::Load_Edit() {
  engine::Store& store = engine().store();
  const int n = LevelToEdit;
  const bool used = slotHoldsLevel(store, n);
  LoadBoard::LevelFromCode.reset();  // a slot chosen: its level, not a code's
  if (Ui_PlayEdit_Toggle::CustumChange == 0) {
    store.setInt(core::keys::kLevelsEditLoad, used ? n : 0);
    engine().scenes().requestLoad(used ? core::CustomBattle : core::CustomLevelSelect);
  } else if (Ui_PlayEdit_Toggle::CustumChange == 1) {
    store.setInt(core::keys::kLevelsEditLoad, used ? n : 0);
    // Set for an empty slot too: pressing empty slot 3 stores 0, so the editor loads no text,
    // while `EditSlot` still remembers 3.
    CreateLevelBoard::EditSlot = n;
    engine().scenes().requestLoad(core::LevelEditor);
  }
}

}  // namespace levels
