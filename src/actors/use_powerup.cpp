#include "actors/use_powerup.h"

#include "actors/battle_controller.h"
#include "actors/player_controller.h"
#include "actors/powerup.h"
#include "engine/engine.h"
#include "state/battle_counters.h"
#include "state/sound_channels.h"

namespace actors {

using state::SoundHandler;

void UsePowerup::onStart() {
  player = engine().world().findComponent<PlayerController>();
  battle = BattleController::current;
}

bool UsePowerup::take(const char* key) {
  engine::Store& store = engine().store();
  const int stock = store.getInt(key);
  if (stock <= 0) return false;
  store.setInt(key, stock - 1);
  return true;
}

void UsePowerup::UseKaska() {
  if (!take("Kaska")) return;
  player = engine().world().findComponent<PlayerController>();
  if (PlayerController* tank = player.get()) {
    tank->ToggleInvincibility();
    SoundHandler::PlaySound(SoundHandler::star);
  }
}

void UsePowerup::UseTimer() {
  if (!take("Timer")) return;
  const int frozen = powerup_effects::freezeEnemies(engine().world());
  for (int i = 0; i < frozen; ++i) SoundHandler::PlaySound(SoundHandler::star);
}

void UsePowerup::UseLopata() {
  if (!take("Lopata")) return;
  battle = BattleController::current;
  if (BattleController* b = battle.get()) b->Defence();
  SoundHandler::PlaySound(SoundHandler::star);
}

void UsePowerup::UseBomba() {
  if (!take("Bomba")) return;
  powerup_effects::killEnemies(engine().world());
}

void UsePowerup::UseLife() {
  if (!take("LifePowerUp")) return;
  state::LevelManager::lifes += 1;
  SoundHandler::PlaySound(SoundHandler::life);
}

}  // namespace actors
