#include "harness/screen_tour.h"

#include <gtest/gtest.h>

#include "core/scene_numbers.h"
#include "engine/store.h"

namespace testing_support {

const std::vector<TourStop>& screenTour() {
  static const std::vector<TourStop> stops = [] {
    std::vector<TourStop> s;
    for (int n = 0; n < core::kSceneCount; ++n) s.push_back({"scene " + std::to_string(n), n, {}});
    s.push_back({"menu, play page", core::Menu, {"#PlayGamesButton"}});
    s.push_back({"editor, save panel", core::LevelEditor, {"#SaveButton"}});
    s.push_back({"editor, save question", core::LevelEditor, {"#SaveButton", "#SlotButton3"}});
    s.push_back({"editor, load panel", core::LevelEditor, {"#LoadButton"}});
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
    h.step();
    visit(h, stop);
  }
}

}  // namespace testing_support
