#pragma once
// The numbers the engine loads the game's screens by, named as the game names the
// screens. Each screen's row (its name and its builder) is in scenes/scene_registry.cpp; a screen
// that code opens by name also gets its number here.

namespace core {

enum SceneNumber : int {
  Menu = 0,
  TankUpgrade = 1,
  Powerups = 2,
  Options = 3,
  RandomLevel = 4,
  ClassicLevelSelect = 5,
  NewLevelSelect = 6,
  CustomLevelSelect = 7,
  LevelBattle = 8,
  LevelEditor = 9,
  CustomBattle = 10,
};

}  // namespace core
