#pragma once
// A tour of every screen of the game as a player reaches it: each scene 0 to 10, the menu's play
// page and its exit question, the editor with its slot panel open for saving and for loading,
// with the save question up and with its note after a save, with its share and import panels (a
// code refused, taken with a warning, and the question before a used slot is replaced), the
// custom level screen's note on an empty slot, each battle paused (its menu, its options and the
// question before leaving), and the game-over screens, that of a battle on a level code included.
// Layout and readability tests walk it at several screen sizes in every language.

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

/// Screen sizes from 4:3 to beyond 21:9, the phones the layouts are made for held sideways
/// (844 x 390, 667 x 375, 800 x 450) and upright (390 x 844, and the same phone in its device
/// pixels, 1170 x 2532), and an ultra-wide 2560 x 1080.
inline const std::vector<engine::Vec2> kTourSizes = {{1024, 768},  {1280, 1024}, {1920, 1080}, {2160, 1080},
                                                     {2400, 1080}, {3440, 1440}, {1170, 2532}, {844, 390},
                                                     {667, 375},   {800, 450},   {390, 844},   {2560, 1080}};

/// Window pixels per logical pixel at a tour size: 3 for 1170 x 2532, a phone's device pixels
/// (390 x 844 logical pixels), else 1.
float tourDensity(engine::Vec2 screen);

/// The six stored language codes.
inline const std::vector<std::string> kTourLanguages = {"EN", "DE", "PT", "JA", "UA", "RU"};

/// Visits every stop on a fresh store, at `screen` pixels (and its tourDensity) with `safeArea`
/// as its safe-area insets, with `languageCode` stored as the language. `visit` runs once a
/// stop's screen has settled; a click that finds no control is reported as a failure of that stop
/// and the stop is skipped.
void tourScreens(engine::Vec2 screen, std::string_view languageCode,
                 const std::function<void(Harness&, const TourStop&)>& visit, engine::Insets safeArea = {});

}  // namespace testing_support
