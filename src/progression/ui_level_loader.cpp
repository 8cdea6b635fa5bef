/*
 * Stores the level number before requesting the battle scene, so it is already there when that
 * scene loads.
 */
#include "progression/ui_level_loader.h"

#include "core/scene_numbers.h"
#include "core/stored_keys.h"
#include "engine/engine.h"

namespace progression {

void Ui_LevelLoader::LoadLevel() {
  engine().store().setInt(core::keys::kLevelToLoad, LevelToLoad);
  engine().scenes().requestLoad(core::LevelBattle);
}

}  // namespace progression
