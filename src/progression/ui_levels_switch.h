#pragma once
// The pages of a level selection screen: one page of level buttons shown at a time, with a
// next-page and a previous-page control that are unusable at the ends. Each opening of the
// screen starts on the first page.

#include <vector>

#include "engine/world/component.h"

namespace engine {
class Object;
class UiButton;
}  // namespace engine

namespace progression {

class Ui_LevelsSwitch : public engine::Component {
 public:
  /// The page objects in page order.
  std::vector<engine::Object*> LevelPage;
  /// The index of the page shown.
  int page = 0;
  engine::UiButton* Next = nullptr;
  engine::UiButton* Prev = nullptr;

  void onStart() override;

  void NextLevelPage();
  void PrevLevelPage();
  /// Shows page `page` alone and sets which page controls can be used.
  void CheckLevelsPages();

 private:
  int lastPage() const { return static_cast<int>(LevelPage.size()) - 1; }
};

}  // namespace progression
