#pragma once
// Navigation handlers bound to buttons in the scene data: each loads a screen (after the
// current frame) or, for Addcoint, adds coins.

#include "engine/world/component.h"

namespace core {

class Functions : public engine::Component {
 public:
  Functions() = default;
  explicit Functions(int sceneNumber) : INT(sceneNumber) {}

  /// The scene LoadLevelsINT loads; set per button in the scene data.
  int INT = 0;

  void RestartLevel();
  void LoadMenu();
  void LoadTankUpgrade();
  void LoadPowerups();
  void LoadOptions();
  void LoadRandomLevel();
  void LoadClassicLevels();
  void LoadNewLevels();
  void LoadCustomLevels();
  void LoadLevelsINT();
  /// Adds 20 coins and stores the new balance at once.
  void Addcoint();

 private:
  void load(int scene);
};

}  // namespace core
