/*
 * Builds a screen from the shared menu canvas and a frame alone, choosing the title by scene
 * number and passing the menu as the frame's target scene.
 */
#include "scenes/simple_screen.h"

#include "core/scene_numbers.h"
#include "engine/world.h"
#include "scenes/common_objects.h"
#include "scenes/screen_frame.h"
#include "text/text_ids.h"

namespace scenes {

namespace {

// The title of each screen that still waits for its contents.
int titleText(int scene) {
  switch (scene) {
    case core::TankUpgrade: return text::kTextUpgradeTank;
    case core::Powerups: return text::kTextBuyPowerup;
    case core::ClassicLevelSelect: return text::kTextClassicLevels;
    case core::NewLevelSelect: return text::kTextNewLevels;
    // A scene number without a case still gets a frame, with the blank text as its title.
    default: return text::kTextBlank;
  }
}

}  // namespace

void buildSimpleScreen(engine::World& world, int sceneNumber) {
  engine::Object& canvas = menuScreen(world);
  addScreenFrame(world, canvas, titleText(sceneNumber), core::Menu);
}

}  // namespace scenes
