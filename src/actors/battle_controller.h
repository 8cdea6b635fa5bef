#pragma once
// The battle controller as tanks, bullets and pickups see it: the operations they call and the
// battle's game-over flag. The battle controller component of battle/ (LevelManager) implements
// it and publishes itself in `current` when it is created; actors never include battle/.
//
// `current` is a ComponentRef: between battles (or after the scene is gone) it reads as null,
// and callers then do nothing. resetClassWideFields() (scenes/) empties it.

#include "engine/world/component.h"
#include "engine/world/world.h"
#include "state/battle_counters.h"

namespace actors {

class BattleController : public engine::Component {
 public:
  /// The battle controller of the running battle, or null.
  static inline engine::ComponentRef<BattleController> current;

  /// True from the end of the battle until an extra life resumes it.
  bool gameOver = false;
  /// True while the game-over screen is up (after the delay that follows the end of the battle)
  /// until an extra life resumes it.
  virtual bool gameOverScreenUp() const { return false; }

  /// Ends the battle: the base falls, sound stops, the game-over delay starts.
  virtual void GameOver() = 0;
  /// Metal walls round the base for the reinforcement time.
  virtual void Defence() = 0;
  /// A random pickup somewhere on the field.
  virtual void SpawnPowerup() = 0;
  /// The enemy settings of this battle, read by every enemy tank each frame.
  virtual int GetMoveSpeed() const = 0;
  virtual int GetShotChance() const = 0;
  virtual float GetStep() const = 0;

  /// Adds to the running score (a kill, a pickup).
  static void addScore(float amount) { state::LevelManager::score += amount; }
};

}  // namespace actors
