/*
 * Looks up a scene's name in a table indexed by SceneNumber, so both must keep the same order.
 */
#include "core/scene_numbers.h"

namespace core {

const char* sceneName(int number) {
  static constexpr const char* kNames[kSceneCount] = {
      "Menu",           "TankUpgrade",       "Powerups",    "Options",     "RandomLevel",  "ClassicLevelSelect",
      "NewLevelSelect", "CustomLevelSelect", "LevelBattle", "LevelEditor", "CustomBattle",
  };
  // Numbers such as -1 or 11 give an empty string, not null.
  return number >= 0 && number < kSceneCount ? kNames[number] : "";
}

}  // namespace core
