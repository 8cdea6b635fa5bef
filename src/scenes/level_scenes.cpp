#include "scenes/level_scenes.h"

#include <string>

#include "core/functions.h"
#include "core/scene_numbers.h"
#include "engine/object.h"
#include "engine/world.h"
#include "levels/board_manager.h"
#include "levels/create_level_board.h"
#include "levels/editor_marks.h"
#include "levels/floor_tiles.h"
#include "levels/load_board.h"
#include "levels/load_board_from_code.h"
#include "levels/tile_templates.h"
#include "levels/ui_change_level_parameter.h"
#include "levels/ui_check_level_color.h"
#include "levels/ui_loader_level.h"
#include "levels/ui_play_edit_toggle.h"
#include "levels/ui_regime_text.h"
#include "levels/ui_save_level_manager.h"
#include "levels/ui_save_loader.h"
#include "levels/ui_slot_panel_switch.h"
#include "scenes/common_objects.h"
#include "scenes/tile_looks.h"

namespace scenes {
namespace {

// Colours of the slot screens. Used slots' labels are white (the slot components set that).
constexpr engine::Color kEmptySlotColor{120, 120, 120, 255};
constexpr engine::Color kModeActiveColor{255, 214, 0, 255};
constexpr engine::Color kModeInactiveColor{140, 140, 140, 255};

void addBackButton(engine::World& world, int sceneNumber) {
  world.create("BackButton").add<core::Functions>(sceneNumber);
}

// --- the three battle fields; the battle itself joins them in the same scenes ---

void addBattleField(engine::World& world) {
  addCommonObjects(world, Freezing::KeepForBattle);
  world.copy(levels::makeBorderTemplate(), {0, 0, 0}, 0);
}

void buildRandomLevel(engine::World& world) {
  addBattleField(world);
  world.create("BoardBuilder").add<levels::BoardManager>(
      levels::randomFloorTiles(levels::makeTileTemplates(tileLook())));
  addBackButton(world, core::Menu);
}

void buildLevelBattle(engine::World& world) {
  addBattleField(world);
  world.create("BoardBuilder").add<levels::LoadBoardFromCode>(levels::makeTileTemplates(tileLook()));
  addBackButton(world, core::Menu);
}

void buildCustomBattle(engine::World& world) {
  addBattleField(world);
  world.create("BoardBuilder").add<levels::LoadBoard>(levels::makeTileTemplates(tileLook()));
  addBackButton(world, core::Menu);
}

// --- the custom level screen ---

void buildCustomLevelSelect(engine::World& world) {
  addCommonObjects(world, Freezing::Reset);
  world.create("Title");

  // The labels' texts (text index 39 "PLAY", 40 "EDIT") are the localised labels' business;
  // the switch only colours them. The screen opens on the mode last chosen in this run.
  auto& toggle = world.create("PlayEditToggle").add<levels::Ui_PlayEdit_Toggle>();
  toggle.Active = kModeActiveColor;
  toggle.NonActive = kModeInactiveColor;
  toggle.Edit = levels::Ui_PlayEdit_Toggle::CustumChange == 1;
  toggle.Play = !toggle.Edit;

  auto& colours = world.create("SlotLabels").add<levels::UI_СheckLevelColor>();
  for (int n = 1; n <= kSlotCount; ++n) {
    colours.levels.push_back({std::to_string(n), kEmptySlotColor});
    world.create("Slot" + std::to_string(n)).add<levels::Ui_change_level_parameter>(std::to_string(n));
  }
  addBackButton(world, core::Menu);
}

// --- the level editor with its slot panel ---

void buildLevelEditor(engine::World& world) {
  addCommonObjects(world, Freezing::Reset);
  world.create("Title");

  const levels::TileLook look = tileLook();
  auto& editor = world.create("Editor").add<levels::CreateLevelBoard>(
      levels::makeTileTemplates(look, levels::TileMode::Editor), levels::makeCursorTemplate(look),
      levels::makeNoEntryTemplate(look));

  // The manager stays active while the panel is hidden, so the mode's button states are in
  // place from the first frame.
  auto& manager = world.create("SlotPanelManager").add<levels::UI_SaveLevelManager>();
  engine::Object& panel = world.create("SlotPanel");
  panel.setActive(false);
  for (int n = 1; n <= kSlotCount; ++n) {
    manager.levels.push_back({{std::to_string(n), kEmptySlotColor}, true});
    world.create("SlotButton" + std::to_string(n), &panel).add<levels::Ui_SaveLoader>(std::to_string(n));
  }
  world.create("PanelTitle", &panel).add<levels::UI_Regime_text>();

  engine::Object& confirmation = world.create("Confirmation");
  confirmation.setActive(false);
  auto& loader = confirmation.add<levels::Ui_LoaderLevel>();
  loader.createlevelboard = &editor;
  loader.ui_savelevelmanager = &manager;
  world.create("NoButton", &confirmation);
  world.create("YesButton", &confirmation);

  auto& panelSwitch = world.create("SlotPanelSwitch").add<levels::Ui_SlotPanelSwitch>();
  panelSwitch.panel = &panel;
  panelSwitch.confirmation = &confirmation;
  panelSwitch.loader = &loader;

  addBackButton(world, core::CustomLevelSelect);
}

}  // namespace

SceneBuild levelSceneBuilder(int sceneNumber) {
  switch (sceneNumber) {
    case core::RandomLevel: return &buildRandomLevel;
    case core::CustomLevelSelect: return &buildCustomLevelSelect;
    case core::LevelBattle: return &buildLevelBattle;
    case core::LevelEditor: return &buildLevelEditor;
    case core::CustomBattle: return &buildCustomBattle;
    default: return nullptr;
  }
}

}  // namespace scenes
