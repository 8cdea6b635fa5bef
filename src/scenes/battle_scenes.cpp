#include "scenes/battle_scenes.h"

#include <vector>

#include "core/scene_numbers.h"
#include "engine/object.h"
#include "engine/ui_button.h"
#include "engine/world.h"
#include "levels/board_manager.h"
#include "levels/floor_tiles.h"
#include "levels/load_board.h"
#include "levels/load_board_from_code.h"
#include "levels/tile_templates.h"
#include "scenes/common_objects.h"
#include "scenes/field_view.h"
#include "scenes/screen_frame.h"
#include "scenes/tile_looks.h"
#include "settings/canvas_auto_scaler.h"

namespace scenes {

namespace {

/// The battle screen's layout, reference pixels. The controls stand in the columns beside the
/// field, which are narrowest on a 5:4 screen (about 240 reference pixels).
struct BattleLayout {
  BackPlacement back{{0.0f, 0.0f}, {16.0f, 16.0f}, {200.0f, 84.0f}};  // top-left corner, left of the field
};

constexpr BattleLayout kLayout{};

engine::Object& addBattleField(engine::World& world) {
  engine::Object& canvas = battleScreen(world);
  addFieldView(world);
  world.copy(levels::makeBorderTemplate(), {0, 0, 0}, 0);
  return canvas;
}

void addBattleBack(engine::World& world, engine::Object& canvas) {
  engine::UiButton& back = addBackButton(world, canvas, core::Menu, {}, kLayout.back);
  // On screens wider than the layout the side controls shrink towards their corners.
  canvas.add<settings::CanvasAutoScaler>(std::vector<engine::ObjectRef>{&back.object()});
}

}  // namespace

void buildRandomLevel(engine::World& world) {
  engine::Object& canvas = addBattleField(world);
  world.create("BoardBuilder").add<levels::BoardManager>(
      levels::randomFloorTiles(levels::makeTileTemplates(tileLook())), levels::randomFloorCodes());
  addBattleBack(world, canvas);
}

void buildLevelBattle(engine::World& world) {
  engine::Object& canvas = addBattleField(world);
  world.create("BoardBuilder").add<levels::LoadBoardFromCode>(levels::makeTileTemplates(tileLook()));
  addBattleBack(world, canvas);
}

void buildCustomBattle(engine::World& world) {
  engine::Object& canvas = addBattleField(world);
  world.create("BoardBuilder").add<levels::LoadBoard>(levels::makeTileTemplates(tileLook()));
  addBattleBack(world, canvas);
}

}  // namespace scenes
