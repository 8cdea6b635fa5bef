/*
 * The navigation handlers all pass a scene number to load, which files a request with the engine;
 * Addcoint changes the store instead.
 */
#include "core/functions.h"

#include "core/scene_numbers.h"
#include "core/store_change.h"
#include "engine/engine.h"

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
// An INT left at its default of 0 loads the menu.
void Functions::LoadLevelsINT() { load(INT); }

// The sum saturates, so close to the largest integer less than 20 is added.
void Functions::Addcoint() { addCoins(engine().store(), 20); }

}  // namespace core
