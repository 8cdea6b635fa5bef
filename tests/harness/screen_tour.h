#pragma once
// A tour of every screen of the game as a player reaches it: each scene 0 to 10, the menu's play
// page, the editor with its slot panel open for saving and for loading and with the save
// question up, with its share and import panels (a code refused, taken with a warning, and the
// question before a used slot is replaced), and the game-over screens, that of a battle on a
// level code included. Layout and readability tests walk it at several screen sizes in every
// language.

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math.h"
#include "harness/harness.h"

namespace testing_support {

struct TourStop {
  std::string name;  // for failure messages: "scene 9, save question"
  int scene = 0;
  std::vector<std::string> clicks;     // by object name, as Harness::click takes them
  std::function<void(Harness&)> then;  // after the clicks: what no click reaches (a lost battle)
  std::function<void()> before = {};   // before the scene loads: class-wide state it starts from
};

/// The stops, in a fixed order.
const std::vector<TourStop>& screenTour();

/// Screen sizes from 4:3 to beyond 21:9, and a phone held upright.
inline const std::vector<engine::Vec2> kTourSizes = {{1024, 768},  {1280, 1024}, {1920, 1080}, {2160, 1080},
                                                     {2400, 1080}, {3440, 1440}, {1170, 2532}};

/// The six stored language codes.
inline const std::vector<std::string> kTourLanguages = {"EN", "DE", "PT", "JA", "UA", "RU"};

/// Visits every stop on a fresh store, at `screen` pixels, with `languageCode` stored as the
/// language. `visit` runs once a stop's screen has settled; a click that finds no control is
/// reported as a failure of that stop and the stop is skipped.
void tourScreens(engine::Vec2 screen, std::string_view languageCode,
                 const std::function<void(Harness&, const TourStop&)>& visit);

}  // namespace testing_support
