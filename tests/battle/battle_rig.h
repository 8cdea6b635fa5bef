#pragma once
// A battle scene through the real engine with tanks of the tests' own: the real battle screen
// (controller, waves, spawners, display, pause, game-over screen, sound channels) on scenes 4, 8
// and 10, with plain stand-ins for the tanks that carry only the tags the battle counts
// ("Player", "Enemy") and what a spawner hands its tank. `kill` does what a dying enemy tank
// does to the counters.

#include <string>
#include <vector>

#include "actors/enemy_controller.h"
#include "battle/level_manager.h"
#include "engine/world/component.h"
#include "engine/world/object.h"
#include "harness/harness.h"
#include "scenes/battle_tuning.h"

namespace testing_support {

/// An enemy tank that only keeps what a spawner gave it (its type and power-up flag): it neither
/// drives nor fires.
struct ArmedTank : actors::EnemyController {
  void onStart() override {}
  void onFrame() override {}
};

class BattleRig {
 public:
  /// Registers the test battle on scenes 4, 8 and 10 with `tuning`, stores `lifes` as "Lifes".
  explicit BattleRig(int lifes = 3, scenes::BattleTuning tuning = scenes::kBattleTuning);

  Harness h;
  /// Loads `scene` (4, 8 or 10) at once and runs one frame.
  void open(int scene);
  battle::LevelManager& lm();
  std::vector<engine::Object*> enemies();  // active root objects tagged "Enemy"
  engine::Object* playerTank();            // the active one, or null
  int spawners();
  /// An enemy tank dies: the kill counters rise and it is removed.
  void kill(engine::Object& tank);
  /// Runs frames until the wave's tanks have all been placed and killed (at most `frames`).
  void clearWave(int frames = 6000);
  std::string label(const std::string& name);
  bool shown(const std::string& name);

 private:
  scenes::BattleTuning tuning_;
};

}  // namespace testing_support
