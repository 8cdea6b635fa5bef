/*
 * Spends one item of stock and then applies its effect. The button methods each look up their kind
 * and pass it to Use, which calls take first and goes no further unless the store accepted the
 * write. The stock is therefore spent before the effect runs, and nothing hands it back if the
 * effect finds no target.
 */
#include "actors/use_powerup.h"

#include "actors/battle_controller.h"
#include "actors/player_controller.h"
#include "actors/powerup.h"
#include "core/store_change.h"
#include "engine/engine.h"
#include "state/battle_counters.h"
#include "state/sound_channels.h"

namespace actors {

using core::PowerupEffect;
using state::SoundHandler;

void UsePowerup::onStart() {
  player = engine().world().findComponent<PlayerController>();
  battle = BattleController::current;
}

// The check and the decrement go through one StoreChange: a stock of 1 is committed as 0, and the
// next call stops at the check.
bool UsePowerup::take(const core::PowerupKind& kind) {
  core::StoreChange change(engine().store());
  if (change.getInt(kind.key) <= 0) return false;
  return change.addInt(kind.key, -1).commit();
}

void UsePowerup::Use(const core::PowerupKind& kind) {
  if (!take(kind)) return;
  switch (kind.effect) {
    case PowerupEffect::Invincibility:
      // Looked up again on each use, since the tank found in onStart may have been replaced by a
      // later one.
      player = engine().world().findComponent<PlayerController>();
      if (PlayerController* tank = player.get()) {
        tank->ToggleInvincibility();
        SoundHandler::PlaySound(SoundHandler::star);
      }
      break;
    case PowerupEffect::FreezeEnemies: {
      const int frozen = powerup_effects::freezeEnemies(engine().world());
      // With no enemy to freeze the count is 0: no sound plays, though the item is spent.
      for (int i = 0; i < frozen; ++i) SoundHandler::PlaySound(SoundHandler::star);
      break;
    }
    case PowerupEffect::FortifyBase:
      // Refreshed like the player above; the sound plays even when there is no controller to call.
      battle = BattleController::current;
      if (BattleController* b = battle.get()) b->Defence();
      SoundHandler::PlaySound(SoundHandler::star);
      break;
    case PowerupEffect::DestroyEnemies: powerup_effects::killEnemies(engine().world()); break;
    case PowerupEffect::ExtraLife:
      state::LevelManager::lifes += 1;
      SoundHandler::PlaySound(SoundHandler::life);
      break;
  }
}

void UsePowerup::UseKaska() { Use(core::powerup(PowerupEffect::Invincibility)); }
void UsePowerup::UseTimer() { Use(core::powerup(PowerupEffect::FreezeEnemies)); }
void UsePowerup::UseLopata() { Use(core::powerup(PowerupEffect::FortifyBase)); }
void UsePowerup::UseBomba() { Use(core::powerup(PowerupEffect::DestroyEnemies)); }
void UsePowerup::UseLife() { Use(core::powerup(PowerupEffect::ExtraLife)); }

}  // namespace actors
