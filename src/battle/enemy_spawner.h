#pragma once
// The enemy spawner: the object the battle controller places at an entry point. After
// `timeToSpawn` seconds of scaled time it copies the enemy tank there, draws the tank's type from
// its weights and whether the tank carries a power-up, hands both to the tank before the tank's
// first frame, and removes itself.
//
// Draws, each uniform with both ends included, in this order and only while the type is open:
//   r1 integer 0..100:               type 1 if typeOne > r1
//   r2 float 0..(101 - typeOne):     type 2 if r2 < typeTwo
//   r3 float 0..(101 - typeOne - typeTwo): type 3 if r3 < typeThree, else type 4
//   r4 integer 0..100:               a power-up if powerup > r4
// Weights are not checked: with typeOne 101 every tank is type 1, with all three 0 type 4.
//
// How the type and the flag reach the tank is the scene's business (`arm`), so this folder
// needs no tank class; a spawner without `arm` still places the tank.

#include <functional>

#include "engine/world/component.h"
#include "engine/world/object_template.h"

namespace engine {
class Object;
}

namespace battle {

class EnemySpawner : public engine::Component {
 public:
  /// Gives the fresh tank its type (1 to 4) and its power-up flag.
  using Arm = std::function<void(engine::Object& tank, int type, bool gotPowerup)>;

  engine::TemplateRef enemy;
  Arm arm;
  float typeOne = 0, typeTwo = 0, typeThree = 0;
  float typeFour = 0;  // scene data, never read: type 4 takes what the others leave
  float powerup = 0;   // percent; replaced by the global power-up chance before the first frame
  float timeToSpawn = 1;
  float counter = 0;

  void onStart() override;
  void onFrame() override;

  /// The type for the draws r1, r2, r3 (r2 and r3 are used only when the type is still open).
  int chooseType();
};

}  // namespace battle
