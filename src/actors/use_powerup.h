#pragma once
// The five stock operations behind the power-up buttons of the battle screen. Each takes one
// from its stored stock ("Kaska", "Timer", "Lopata", "Bomba", "LifePowerUp"), writing the key
// at once, then applies its effect; none adds to the score.
//   UseKaska   the player's tank present now invincible for its full time     sound "star"
//   UseTimer   every enemy tank paralysed and stopped                        "star" per tank
//   UseLopata  the battle controller's Defence()                            "star"
//   UseBomba   Kill() of every enemy tank                                    the tanks' own
//   UseLife    one more spare life                                           "life"
// A use while the stored stock is 0 or less does nothing at all: the buttons go unusable at 0,
// but two presses in one frame, or a store edited by hand, would otherwise drive it below 0.
// With no player tank (between a loss and the next tank) UseKaska still takes its helmet.

#include "engine/world/world.h"

namespace actors {

class BattleController;
class PlayerController;

class UsePowerup : public engine::Component {
 public:
  engine::ComponentRef<PlayerController> player;
  engine::ComponentRef<BattleController> battle;

  void onStart() override;

  void UseKaska();
  void UseTimer();
  void UseLopata();
  void UseBomba();
  void UseLife();

 private:
  /// Takes one from `key`; false (and nothing written) when there is none to take.
  bool take(const char* key);
};

}  // namespace actors
