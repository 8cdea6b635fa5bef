/*
 * Passes the level to the editor through static members and a stored setting, all written before
 * the scene load is requested.
 */
#include "editor/ui_save_code_level.h"

#include "core/scene_numbers.h"
#include "editor/create_level_board.h"
#include "engine/engine.h"
#include "levels/load_board.h"

namespace levels {

void Ui_SaveCodeLevel::SaveToSlot() {
  if (!LoadBoard::LevelFromCode) return;
  CreateLevelBoard::CreateLevel = *LoadBoard::LevelFromCode;
  CreateLevelBoard::EditSlot = 0;
  engine().store().setInt("LevelsEditLoad", 0);
  engine().scenes().requestLoad(core::LevelEditor);
}

}  // namespace levels
