/*
 * Gives buttons handlers without parameters, each passing its scene number to one shared load.
 * That only requests the change, so a handler still finishes in the current scene.
 */
#include "core/functions.h"

#include "core/game_manager.h"
#include "core/scene_numbers.h"
#include "engine/engine.h"
#include "engine/saturate.h"

namespace core {

void Functions::load(int scene) { engine().scenes().requestLoad(scene); }

void Functions::RestartLevel() { load(engine().scenes().current()); }
void Functions::LoadMenu() { load(Menu); }
void Functions::LoadTankUpgrade() { load(TankUpgrade); }
void Functions::LoadPowerups() { load(Powerups); }
void Functions::LoadOptions() { load(Options); }
void Functions::LoadRandomLevel() { load(RandomLevel); }
void Functions::LoadClassicLevels() { load(ClassicLevelSelect); }
void Functions::LoadNewLevels() { load(NewLevelSelect); }
void Functions::LoadCustomLevels() { load(CustomLevelSelect); }
void Functions::LoadLevelsINT() { load(INT); }

void Functions::Addcoint() {
  // Updates the shared copy and then the store, so both agree before the next refresh. Near the
  // limit, 2147483640 plus 20 stops at 2147483647.
  GameManager::Coins = engine::saturatingAdd(GameManager::Coins, 20);
  engine().store().setInt("Coins", GameManager::Coins);
}

}  // namespace core
