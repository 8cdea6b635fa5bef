#pragma once
// The language pages of the options screen: next and previous step through English, German,
// Polish, Ukrainian and Russian, wrapping round, and store the chosen code at once. The page
// position starts at 0 in every run, whatever language is in use.

#include "engine/world/component.h"

namespace text {

class Ui_LanguageSwitch : public engine::Component {
 public:
  void NextLevelPage();
  void PrevLevelPage();
  /// Wraps the page into 1 to 5 and stores its language's code.
  void CheckLevelsPages();
};

}  // namespace text
