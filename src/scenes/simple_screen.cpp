#include "scenes/simple_screen.h"

#include "core/functions.h"
#include "core/scene_numbers.h"
#include "engine/world.h"
#include "scenes/common_objects.h"

namespace scenes {

namespace {
bool isBattle(int scene) {
  return scene == core::RandomLevel || scene == core::LevelBattle || scene == core::CustomBattle;
}
}  // namespace

void buildSimpleScreen(engine::World& world, int sceneNumber) {
  addCommonObjects(world, isBattle(sceneNumber) ? Freezing::KeepForBattle : Freezing::Reset);
  world.create("Title");
  world.create("BackButton").add<core::Functions>(static_cast<int>(core::Menu));
}

}  // namespace scenes
