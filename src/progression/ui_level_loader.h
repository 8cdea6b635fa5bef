#pragma once
// One level button of a level selection screen: it reads its level number from its own caption
// before its first frame, and its press stores that number as keys::kLevelToLoad and opens the level
// battle. The scene data runs the set's load operation right after `LoadLevel` on the same press.

#include "engine/world/component.h"

namespace engine {
class UiLabel;
}

namespace progression {

class Ui_LevelLoader : public engine::Component {
 public:
  explicit Ui_LevelLoader(engine::UiLabel* caption) : caption_(caption) {}

  /// The level number of this button; 0 while the caption holds no number.
  int LevelToLoad = 0;

  void onStart() override;
  void LoadLevel();

 private:
  engine::UiLabel* caption_;
};

}  // namespace progression
