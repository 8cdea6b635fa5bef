#include "harness/screen_tour.h"

#include <gtest/gtest.h>

#include "battle/level_manager.h"
#include "core/scene_numbers.h"
#include "editor/create_level_board.h"
#include "editor/ui_import_level.h"
#include "engine/platform/advertisements.h"
#include "engine/store/store.h"
#include "levels/builtin_levels.h"
#include "levels/level_code.h"
#include "levels/load_board.h"
#include "levels/tile_code.h"
#include "scenes/scene_registry.h"
#include "state/battle_counters.h"

namespace testing_support {

const std::vector<TourStop>& screenTour() {
  static const std::vector<TourStop> stops = [] {
    std::vector<TourStop> s;
    s.reserve(scenes::sceneRows().size() + 26);  // every scene, its panels, four game-over screens
    for (const scenes::SceneRow& row : scenes::sceneRows())
      s.push_back({"scene " + std::to_string(row.number), row.number, {}, {}});
    s.push_back({"menu, play page", core::Menu, {"#PlayGamesButton"}, {}});
    s.push_back({"editor, save panel", core::LevelEditor, {"#SaveButton"}, {}});
    s.push_back({"editor, save question", core::LevelEditor, {"#SaveButton", "#SlotButton3"}, {}});
    s.push_back({"editor, load panel", core::LevelEditor, {"#LoadButton"}, {}});
    s.push_back({"editor, share panel", core::LevelEditor, {"#ShareButton"}, {}});
    // The import panel after IMPORT with `code` in its field, into slot `slot`.
    const auto import = [](const std::string& code, int slot) {
      return [code, slot](Harness& h) {
        levels::CreateLevelBoard::EditSlot = slot;
        auto* importer = h.find<levels::Ui_ImportLevel>();
        ASSERT_NE(importer, nullptr);
        importer->field.get()->setText(code);
        ASSERT_TRUE(h.click("#ImportCodeButton"));
      };
    };
    s.push_back({"editor, import refused", core::LevelEditor, {"#ImportButton"}, import("2.NEWER", 1)});
    levels::LevelGrid cutOff;
    for (int c = 0; c < levels::kGridColumns; ++c) cutOff[1][c] = levels::kWater;
    s.push_back({"editor, import with a warning",
                 core::LevelEditor,
                 {"#ImportButton"},
                 import(levels::writeLevelCode(cutOff), 5)});
    s.push_back({"editor, replace question",
                 core::LevelEditor,
                 {"#ImportButton"},
                 import(levels::writeLevelCode(*levels::resolvedLevel(levels::LevelSet::New, 1)), 5)});
    s.push_back({"menu, exit question", core::Menu, {"#ExitButton"}, {}});
    s.push_back({"editor, saved", core::LevelEditor, {"#SaveButton", "#SlotButton3", "#YesButton"}, {}});
    s.push_back({"custom levels, an empty slot's play", core::CustomLevelSelect, {"#Slot5"}, {}});
    // The pause menu, its options and its question, over each battle scene.
    for (int n : {core::RandomLevel, core::LevelBattle, core::CustomBattle}) {
      const std::string battle = "scene " + std::to_string(n);
      s.push_back({battle + ", pause menu", n, {"#PauseButton"}, {}});
      s.push_back({battle + ", pause options", n, {"#PauseButton", "#PauseOptionsButton"}, {}});
      s.push_back({battle + ", leave question", n, {"#BackButton"}, {}});
    }
    // The battle lost: the game-over screen up (and in scene 8 the leaderboard panel).
    const auto lose = [](Harness& h) {
      auto* lm = h.find<battle::LevelManager>();
      ASSERT_NE(lm, nullptr);
      lm->GameOver();
      h.step(static_cast<int>(lm->gameoverTime / Harness::kFrameSeconds) + 3);
    };
    for (int n : {core::RandomLevel, core::LevelBattle, core::CustomBattle})
      s.push_back({"scene " + std::to_string(n) + ", game over", n, {}, lose});
    // The game's own advertisement over the menu, once its skip control shows and once its close
    // control does.
    const auto advertisement = [](const char* placement, const char* control) {
      return [placement, control](Harness& h) {
        h.engine().ads().show(placement, [](engine::Advertisements::Result) {});
        for (int frame = 0; frame < 60 * 60; ++frame) {
          const engine::Object* shown = h.object(control);
          if (shown && shown->activeInHierarchy()) break;
          h.step();
        }
      };
    };
    s.push_back({"menu, advertisement's skip", core::Menu, {}, advertisement("skippableAds", "AdSkip")});
    s.push_back({"menu, advertisement's close", core::Menu, {}, advertisement("", "AdClose")});
    // Last, as it leaves a level code being played: the game-over screen with SAVE TO SLOT.
    s.push_back({"scene 10 on a level code, game over", core::CustomBattle, {}, lose, [] {
                   levels::LoadBoard::LevelFromCode = *levels::resolvedLevel(levels::LevelSet::Classic, 2);
                 }});
    return s;
  }();
  return stops;
}

float tourDensity(engine::Vec2 screen) { return screen == engine::Vec2{1170, 2532} ? 3.0f : 1.0f; }

void tourScreens(engine::Vec2 screen, std::string_view languageCode,
                 const std::function<void(Harness&, const TourStop&)>& visit, engine::Insets safeArea) {
  Harness h;
  h.engine().setScreenSize(screen);
  h.engine().setSafeArea(safeArea);
  h.engine().setPixelDensity(tourDensity(screen));
  h.store().setString("LoadLanguage", languageCode);
  for (const TourStop& stop : screenTour()) {
    SCOPED_TRACE(stop.name);
    // Every fifth battle start shows an advertisement over the whole screen; the tour looks at
    // the screens themselves.
    state::LevelManager::adsShowNumber = 0;
    // An advertisement outlives a scene load: the one a stop left up is ended first.
    if (h.click("#AdSkip") || h.click("#AdClose")) h.step();
    if (stop.before) stop.before();
    h.load(stop.scene);
    h.step(2);
    bool reached = true;
    for (const std::string& name : stop.clicks) {
      if (!h.click(name)) {
        ADD_FAILURE() << "no control " << name;
        reached = false;
        break;
      }
    }
    if (!reached) continue;
    if (stop.then) stop.then(h);
    h.step();
    visit(h, stop);
  }
}

}  // namespace testing_support
