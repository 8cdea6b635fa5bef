/*
 * Ties each screen's number to its name and builder in one table and hands that table to the
 * engine. registerScenes adds the rows one by one, and sceneRows lends the same table out as a
 * read-only span. A compile-time check keeps every number equal to its row's position.
 */
#include "scenes/scene_registry.h"

#include <array>

#include "core/scene_numbers.h"
#include "engine/world/scenes.h"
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

// The length is deduced, so a new row needs no count changed, but it must stand at the position
// its constant in core/scene_numbers.h gives.
constexpr auto kSceneRows = std::to_array<SceneRow>({
    {core::Menu, "Menu", &buildMenuScene},
    {core::TankUpgrade, "TankUpgrade", &buildUpgradeScene},
    {core::Powerups, "Powerups", &buildShopScene},
    {core::Options, "Options", &buildOptionsScene},
    {core::RandomLevel, "RandomLevel", &buildRandomLevel},
    {core::ClassicLevelSelect, "ClassicLevelSelect", &buildClassicLevelSelectScene},
    {core::NewLevelSelect, "NewLevelSelect", &buildNewLevelSelectScene},
    {core::CustomLevelSelect, "CustomLevelSelect", &buildCustomLevelSelect},
    {core::LevelBattle, "LevelBattle", &buildLevelBattle},
    {core::LevelEditor, "LevelEditor", &buildLevelEditor},
    {core::CustomBattle, "CustomBattle", &buildCustomBattle},
});

// The engine loads scene 0 first, and a screen's number is its place in the list.
constexpr bool numberedInOrder() {
  for (std::size_t i = 0; i < kSceneRows.size(); ++i)
    if (kSceneRows[i].number != static_cast<int>(i)) return false;
  return true;
}
// Swapping two rows or leaving a gap stops the build: a screen numbered 5 in row 4 fails here.
static_assert(numberedInOrder(), "scene rows are numbered 0, 1, 2, ... in order");

}  // namespace

std::span<const SceneRow> sceneRows() { return kSceneRows; }

void registerScenes(engine::Scenes& scenes) {
  for (const SceneRow& row : kSceneRows) scenes.add(row.number, row.name, row.build);
}

}  // namespace scenes
