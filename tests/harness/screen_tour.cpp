#include "harness/screen_tour.h"

#include <gtest/gtest.h>

#include "battle/level_manager.h"
#include "core/scene_numbers.h"
#include "engine/store/store.h"
#include "scenes/scene_registry.h"
#include "state/battle_counters.h"

namespace testing_support {

const std::vector<TourStop>& screenTour() {
  static const std::vector<TourStop> stops = [] {
    std::vector<TourStop> s;
    s.reserve(scenes::sceneRows().size() + 19);  // every scene, its panels, three game-over screens
    for (const scenes::SceneRow& row : scenes::sceneRows())
      s.push_back({"scene " + std::to_string(row.number), row.number, {}, {}});
    s.push_back({"menu, play page", core::Menu, {"#PlayGamesButton"}, {}});
    s.push_back({"editor, save panel", core::LevelEditor, {"#SaveButton"}, {}});
    s.push_back({"editor, save question", core::LevelEditor, {"#SaveButton", "#SlotButton3"}, {}});
    s.push_back({"editor, load panel", core::LevelEditor, {"#LoadButton"}, {}});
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
    return s;
  }();
  return stops;
}

void tourScreens(engine::Vec2 screen, std::string_view languageCode,
                 const std::function<void(Harness&, const TourStop&)>& visit) {
  Harness h;
  h.engine().setScreenSize(screen);
  h.store().setString("LoadLanguage", languageCode);
  for (const TourStop& stop : screenTour()) {
    SCOPED_TRACE(stop.name);
    // Every fifth battle start shows an advertisement over the whole screen; the tour looks at
    // the screens themselves.
    state::LevelManager::adsShowNumber = 0;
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
