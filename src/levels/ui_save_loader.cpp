/*
 * Passes the slot to the confirmation through its static LevelToSave.
 */
#include "levels/ui_save_loader.h"

#include "levels/slot_keys.h"
#include "levels/ui_loader_level.h"

namespace levels {

void Ui_SaveLoader::Save_LoadLevel() { Ui_LoaderLevel::LevelToSave = slotNumber(label); }

}  // namespace levels
