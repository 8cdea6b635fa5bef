#include "progression/ui_level_loader.h"

#include "core/scene_numbers.h"
#include "engine/engine.h"

namespace progression {

void Ui_LevelLoader::LoadLevel() {
  engine().store().setInt("LevelToLoad", LevelToLoad);
  engine().scenes().requestLoad(core::LevelBattle);
}

}  // namespace progression
