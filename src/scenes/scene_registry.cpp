#include "scenes/scene_registry.h"

#include "core/scene_numbers.h"
#include "engine/scenes.h"
#include "engine/world.h"
#include "scenes/battle_scenes.h"
#include "scenes/custom_level_select_scene.h"
#include "scenes/level_editor_scene.h"
#include "scenes/menu_scene.h"
#include "scenes/options_scene.h"
#include "scenes/simple_screen.h"

namespace scenes {

namespace {

using SceneBuild = void (*)(engine::World& world);

// The builder of each scene that has its own; null for the screens still waiting for their
// contents.
SceneBuild builderOf(int sceneNumber) {
  switch (sceneNumber) {
    case core::Menu: return &buildMenuScene;
    case core::Options: return &buildOptionsScene;
    case core::RandomLevel: return &buildRandomLevel;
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
    if (SceneBuild build = builderOf(n)) {
      scenes.add(n, core::sceneName(n), build);
    } else {
      // The upgrade, shop and level selection screens: a title and a way back for now.
      scenes.add(n, core::sceneName(n), [n](engine::World& world) { buildSimpleScreen(world, n); });
    }
  }
}

}  // namespace scenes
