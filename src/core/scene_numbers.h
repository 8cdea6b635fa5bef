#pragma once
// The eleven screens of the game, by the numbers the engine loads them with.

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

inline constexpr int kSceneCount = 11;

/// The scene's name as the game knows it ("Menu", "TankUpgrade", …).
const char* sceneName(int number);

}  // namespace core
