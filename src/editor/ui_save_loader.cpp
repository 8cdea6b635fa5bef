/*
 * Passes the pressed button's number to the confirmation through the static LevelToSave.
 */
#include "editor/ui_save_loader.h"

#include "editor/ui_loader_level.h"
#include "levels/slot_keys.h"

namespace levels {

void Ui_SaveLoader::Save_LoadLevel() { Ui_LoaderLevel::LevelToSave = slotNumber(label); }

}  // namespace levels
