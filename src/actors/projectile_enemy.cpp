/*
 * Flies an enemy bullet and settles each contact by its tag. A contact either ends the bullet at
 * once or only sets touched, which onFrame turns into the explosion and removal.
 */
#include "actors/projectile_enemy.h"

#include "actors/battle_controller.h"
#include "actors/bullet_splash.h"
#include "actors/player_controller.h"
#include "actors/projectile_player.h"
#include "engine/engine.h"
#include "engine/world/physics_components.h"
#include "state/sound_channels.h"

namespace actors {

using state::SoundHandler;

void ProjectileEnemy::onCreate() {
  ensureSubsteps(engine(), substeps);
  player = engine().world().findComponent<PlayerController>();
}

void ProjectileEnemy::onStart() {
  if (auto* body = object().get<engine::RigidBody>()) body->addImpulseAlongFacing(speed);
}

void ProjectileEnemy::onFrame() {
  if (touched) endWithSplash(*this, splash);
}

// Level 3 works as armour for one hit: 3 becomes 0, and the next hit destroys the tank unless it
// is protected again. An invincible tank matches neither branch, yet the bullet still ends.
void ProjectileEnemy::hitPlayer(PlayerController& tank) {
  if (tank.stars <= 2 && !tank.invincible) {
    engine::Object& hull = tank.object();
    if (splashTwo) engine().world().copy(splashTwo, hull.position(), hull.angle());
    hull.remove();
    SoundHandler::PlaySound(SoundHandler::playerBang);
  } else if (tank.stars >= 3 && !tank.invincible) {
    tank.stars = 0;
    SoundHandler::PlaySound(SoundHandler::typeFourHit);
  }
  endWithSplash(*this, splash);
}

void ProjectileEnemy::onTriggerContact(engine::Collider& other) {
  const std::string& tag = other.tag();
  engine::Object& hit = other.object();
  if (tag == "border" || tag == "metal") {
    endWithSplash(*this, splash);
  } else if (tag == "brick") {
    hit.remove();
    // Only marked here, so another piece met before the next onFrame is removed too.
    touched = true;
  } else if (tag == "Player") {
    if (auto* tank = hit.getInParents<PlayerController>()) hitPlayer(*tank);
  } else if (tag == "Finish") {
    BattleController* battle = BattleController::current.get();
    // Once gameOver is set, later bullets do not call GameOver() again.
    if (battle && !battle->gameOver) {
      battle->GameOver();
      object().remove();
    }
  }
}

}  // namespace actors
