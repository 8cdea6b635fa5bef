#include "scenes/scene_registry.h"

#include "core/scene_numbers.h"
#include "engine/scenes.h"
#include "engine/world.h"
#include "scenes/level_scenes.h"
#include "scenes/level_select_scene.h"
#include "scenes/menu_scene.h"
#include "scenes/options_scene.h"
#include "scenes/shop_scene.h"
#include "scenes/upgrade_scene.h"
#include "scenes/simple_screen.h"

namespace scenes {

void registerScenes(engine::Scenes& scenes) {
  for (int n = 0; n < core::kSceneCount; ++n) {
    if (n == core::Menu) {
      scenes.add(n, core::sceneName(n), buildMenuScene);
    } else if (n == core::Options) {
      scenes.add(n, core::sceneName(n), buildOptionsScene);
    } else if (n == core::TankUpgrade) {
      scenes.add(n, core::sceneName(n), buildUpgradeScene);
    } else if (n == core::Powerups) {
      scenes.add(n, core::sceneName(n), buildShopScene);
    } else if (n == core::ClassicLevelSelect) {
      scenes.add(n, core::sceneName(n), buildClassicLevelSelectScene);
    } else if (n == core::NewLevelSelect) {
      scenes.add(n, core::sceneName(n), buildNewLevelSelectScene);
    } else if (SceneBuild build = levelSceneBuilder(n)) {
      scenes.add(n, core::sceneName(n), build);
    } else {
      // The upgrade, shop and level selection screens: a title and a way back for now.
      scenes.add(n, core::sceneName(n), [n](engine::World& world) { buildSimpleScreen(world, n); });
    }
  }
}

}  // namespace scenes
