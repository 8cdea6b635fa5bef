// The screen rows: each scene number opens its own screen, known by the one component only that
// screen holds. A row that points at another screen's builder (or two rows at the same builder)
// shows here as a screen holding another screen's component.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "core/scene_numbers.h"
#include "editor/create_level_board.h"
#include "editor/ui_play_edit_toggle.h"
#include "harness/harness.h"
#include "levels/board_manager.h"
#include "levels/classic_levels.h"
#include "levels/levels.h"
#include "levels/load_board.h"
#include "levels/load_board_from_code.h"
#include "progression/ui_buy_powerup.h"
#include "progression/ui_tank_upgrade.h"
#include "scenes/attract_demo.h"
#include "scenes/scene_registry.h"
#include "text/ui_language_switch.h"

using testing_support::Harness;

namespace {

// The component only that screen holds: what the screen is for.
struct Landmark {
  int scene;
  const char* component;
  std::function<bool(Harness&)> held;
};

template <typename T>
std::function<bool(Harness&)> holds() {
  return [](Harness& h) { return h.find<T>() != nullptr; };
}

}  // namespace

TEST(SceneRows, EachNumberOpensItsOwnScreen) {
  const Landmark landmarks[] = {
      {core::Menu, "AttractMode", holds<scenes::AttractMode>()},
      {core::TankUpgrade, "Ui_TankUpgrade", holds<progression::Ui_TankUpgrade>()},
      {core::Powerups, "Ui_BuyPowerup", holds<progression::Ui_BuyPowerup>()},
      {core::Options, "Ui_LanguageSwitch", holds<text::Ui_LanguageSwitch>()},
      {core::RandomLevel, "BoardManager", holds<levels::BoardManager>()},
      {core::ClassicLevelSelect, "ClassicLevels", holds<levels::ClassicLevels>()},
      {core::NewLevelSelect, "Levels", holds<levels::Levels>()},
      {core::CustomLevelSelect, "Ui_PlayEdit_Toggle", holds<levels::Ui_PlayEdit_Toggle>()},
      {core::LevelBattle, "LoadBoardFromCode", holds<levels::LoadBoardFromCode>()},
      {core::LevelEditor, "CreateLevelBoard", holds<levels::CreateLevelBoard>()},
      {core::CustomBattle, "LoadBoard", holds<levels::LoadBoard>()},
  };
  for (const scenes::SceneRow& row : scenes::sceneRows()) {
    Harness h;
    h.load(row.number);
    h.step();
    EXPECT_EQ(h.engine().scenes().current(), row.number);
    for (const Landmark& landmark : landmarks) {
      EXPECT_EQ(landmark.held(h), landmark.scene == row.number)
          << "scene " << row.number << " (" << row.name << ") and " << landmark.component;
    }
  }
}
