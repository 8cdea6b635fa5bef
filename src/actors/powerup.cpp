/*
 * Blinks a pickup on a countdown and applies its effect when the player's tank touches it. Contact
 * picks the effect by type, and every type then ends in the same scoring and removal. The two
 * effects on enemies work on the tanks present in the world at the moment of the call.
 */
#include "actors/powerup.h"

#include "actors/battle_controller.h"
#include "actors/enemy_controller.h"
#include "actors/player_controller.h"
#include "engine/engine.h"
#include "engine/platform/sprite_renderer.h"
#include "engine/world/physics_components.h"
#include "state/battle_counters.h"
#include "state/sound_channels.h"

namespace actors {

using state::SoundHandler;

namespace powerup_effects {

int freezeEnemies(engine::World& world) {
  const std::vector<EnemyController*> tanks = world.findComponents<EnemyController>();
  for (EnemyController* tank : tanks) {
    // Restarts the freeze instead of adding to it: a tank with 3 of 8 seconds left goes back to 8,
    // not 11.
    tank->paralyseCounter = tank->paralyseTime;
    tank->Stop();
  }
  return static_cast<int>(tanks.size());
}

void killEnemies(engine::World& world) {
  for (EnemyController* tank : world.findComponents<EnemyController>()) tank->Kill();
}

}  // namespace powerup_effects

void Powerup::onStart() { counter = glimpseStep; }

void Powerup::onFrame() {
  counter -= engine().time().delta();
  if (counter >= 0) return;
  if (auto* sprite = object().get<engine::SpriteRenderer>()) sprite->visible = !sprite->visible;
  // The overshoot is dropped: with a step of 0.25 and frames of 0.1 the counter runs 0.15, 0.05,
  // -0.05, so the sprite flips on every third frame.
  counter = glimpseStep;
}

void Powerup::onTriggerContact(engine::Collider& other) {
  engine::World& world = engine().world();
  player = world.findComponent<PlayerController>();
  if (other.tag() != "Player") return;
  // Can be null when no player tank is found; the helmet and star effects are then skipped, but
  // the pickup is still used up and scored.
  PlayerController* tank = player.get();
  switch (type) {
    case 0:
      if (tank) tank->ToggleInvincibility();
      SoundHandler::PlaySound(SoundHandler::star);
      break;
    case 1:
      powerup_effects::freezeEnemies(world);
      SoundHandler::PlaySound(SoundHandler::star);
      break;
    case 2:
      if (BattleController* battle = BattleController::current.get()) battle->Defence();
      SoundHandler::PlaySound(SoundHandler::star);
      break;
    case 3:
      if (tank) tank->AddStar();
      SoundHandler::PlaySound(SoundHandler::star);
      break;
    case 4: powerup_effects::killEnemies(world); break;
    case 5:
      state::LevelManager::lifes += 1;
      SoundHandler::PlaySound(SoundHandler::life);
      break;
    case 6:
      if (tank)
        for (int i = 0; i < 3; ++i) tank->AddStar();
      SoundHandler::PlaySound(SoundHandler::star);
      break;
    default: break;
  }
  BattleController::addScore(500);
  object().remove();
}

}  // namespace actors
