#include "scenes/simple_screen.h"

#include "core/back_on_escape.h"
#include "core/functions.h"
#include "core/scene_numbers.h"
#include "engine/ui_button.h"
#include "engine/world.h"
#include "scenes/common_objects.h"
#include "scenes/ui_builder.h"

namespace scenes {

namespace {

// The text index of each screen's title.
int titleText(int scene) {
  switch (scene) {
    case core::TankUpgrade: return 4;          // "UPGRADE TANK"
    case core::Powerups: return 5;             // "BUY POWERUP"
    case core::ClassicLevelSelect: return 35;  // "CLASSIC LEVELS"
    case core::NewLevelSelect: return 37;      // "NEW LEVELS"
    default: return 0;
  }
}

constexpr int kBack = 9;

}  // namespace

void buildSimpleScreen(engine::World& world, int sceneNumber) {
  engine::Object& canvas = menuScreen(world);
  auto& functions = world.create("Navigation").add<core::Functions>(static_cast<int>(core::Menu));
  ui::textLabel(world, canvas, "Title", titleText(sceneNumber), {0, -380}, {1300, 130}, 96, 80, ui::kTitle);
  auto& back = ui::textButton(world, canvas, "BackButton", kBack, {0, 400}, {520, 104},
                              [&functions] { functions.LoadLevelsINT(); });
  world.create("EscapeKey").add<core::BackOnEscape>(&back);
}

}  // namespace scenes
