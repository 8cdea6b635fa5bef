#include "scenes/scene_registry.h"

#include <stdexcept>
#include <string>

#include "core/scene_numbers.h"
#include "engine/world/scenes.h"
#include "engine/world/world.h"
#include "scenes/battle_scenes.h"
#include "scenes/custom_level_select_scene.h"
#include "scenes/level_editor_scene.h"
#include "scenes/level_select_scene.h"
#include "scenes/menu_scene.h"
#include "scenes/options_scene.h"
#include "scenes/shop_scene.h"
#include "scenes/upgrade_scene.h"

namespace scenes {

namespace {

using SceneBuild = void (*)(engine::World& world);

// The builder of each scene.
SceneBuild builderOf(int sceneNumber) {
  switch (sceneNumber) {
    case core::Menu: return &buildMenuScene;
    case core::TankUpgrade: return &buildUpgradeScene;
    case core::Powerups: return &buildShopScene;
    case core::Options: return &buildOptionsScene;
    case core::RandomLevel: return &buildRandomLevel;
    case core::ClassicLevelSelect: return &buildClassicLevelSelectScene;
    case core::NewLevelSelect: return &buildNewLevelSelectScene;
    case core::CustomLevelSelect: return &buildCustomLevelSelect;
    case core::LevelBattle: return &buildLevelBattle;
    case core::LevelEditor: return &buildLevelEditor;
    case core::CustomBattle: return &buildCustomBattle;
    default: return nullptr;
  }
}

}  // namespace

void registerScenes(engine::Scenes& scenes) {
  for (int n = 0; n < core::kSceneCount; ++n) {
    SceneBuild build = builderOf(n);
    if (!build) throw std::logic_error("scene " + std::to_string(n) + " has no builder");
    scenes.add(n, core::sceneName(n), build);
  }
}

}  // namespace scenes
