#pragma once
// The stock uses behind the power-up buttons of the battle screen. A use takes one from the
// kind's stored stock (core/powerup_kinds.h), writing the key at once (a change of the store that
// the class-wide copy follows), then applies the kind's effect; none adds to the score.
//   Invincibility   (UseKaska)   the player's tank present now invincible for its full time  sound "star"
//   FreezeEnemies   (UseTimer)   every enemy tank paralysed and stopped                     "star" per tank
//   FortifyBase     (UseLopata)  the battle controller's Defence()                         "star"
//   DestroyEnemies  (UseBomba)   Kill() of every enemy tank                                 the tanks' own
//   ExtraLife       (UseLife)    one more spare life                                        "life"
// A use while the stored stock is 0 or less does nothing at all: the buttons go unusable at 0,
// but two presses in one frame, or a store edited by hand, would otherwise drive it below 0.
// With no player tank (between a loss and the next tank) a helmet is still taken. A use the store
// refuses to write applies nothing either.

#include "core/powerup_kinds.h"
#include "engine/world/world.h"

namespace actors {

class BattleController;
class PlayerController;

class UsePowerup : public engine::Component {
 public:
  engine::ComponentRef<PlayerController> player;
  engine::ComponentRef<BattleController> battle;

  void onStart() override;

  /// One of `kind` from the stock, and its effect.
  void Use(const core::PowerupKind& kind);
  // The same for each kind.
  void UseKaska();
  void UseTimer();
  void UseLopata();
  void UseBomba();
  void UseLife();

 private:
  /// Takes one of `kind`; false (and nothing written) when there is none to take.
  bool take(const core::PowerupKind& kind);
};

}  // namespace actors
