#pragma once
// A pickup on the field. It blinks (shown and hidden in turn, glimpseStep seconds each) until the
// player's tank drives over it; then it takes effect by its `type`, adds 500 to the score and is
// removed. Enemy tanks and bullets pass over it.
//   0 helmet       the tank invincible for its full invincibilityTime     sound "star"
//   1 timer        every enemy tank paralysed and stopped                  "star", once
//   2 shovel       the battle controller's Defence()                      "star"
//   3 star         one star, never above 3                                "star"
//   4 bomb         Kill() of every enemy tank                              the tanks' own
//   5 life         one more spare life                                     "life"
//   6 three stars  three stars, so level 3                                 "star"
// Any other type only scores and goes.
//
// Settings: type, glimpseStep. The sprite it blinks is on its own object.

#include "engine/world/world.h"

namespace engine {
class Collider;
}

namespace actors {

class PlayerController;

class Powerup : public engine::Component {
 public:
  int type = 0;
  engine::ComponentRef<PlayerController> player;
  float glimpseStep = 0.25f;
  float counter = 0;

  void onStart() override;
  void onFrame() override;
  void onTriggerContact(engine::Collider& other) override;
};

/// The effects that a pickup and a stock use share.
namespace powerup_effects {
/// Every enemy tank paralysed for its paralyseTime and stopped; returns how many there were.
int freezeEnemies(engine::World& world);
/// Kill() of every enemy tank.
void killEnemies(engine::World& world);
}  // namespace powerup_effects

}  // namespace actors
