#pragma once
// One level button of a level selection screen: it knows its level number from the scene data,
// which also writes that number as the button's caption, and its press stores the number as
// keys::kLevelToLoad and opens the level battle. The scene data runs the set's load operation right
// after `LoadLevel` on the same press.

#include "engine/world/component.h"

namespace progression {

class Ui_LevelLoader : public engine::Component {
 public:
  explicit Ui_LevelLoader(int levelNumber) : LevelToLoad(levelNumber) {}

  /// The level number of this button.
  int LevelToLoad;

  void LoadLevel();
};

}  // namespace progression
