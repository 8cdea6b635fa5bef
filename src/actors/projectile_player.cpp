#include "actors/projectile_player.h"

#include "actors/battle_controller.h"
#include "actors/bullet_splash.h"
#include "actors/enemy_controller.h"
#include "actors/player_controller.h"
#include "engine/engine.h"
#include "engine/world/physics_components.h"
#include "state/sound_channels.h"

namespace actors {

using state::SoundHandler;

void ensureSubsteps(engine::Engine& engine, int substeps) {
  engine::PhysicsWorld& physics = engine.physics();
  if (physics.substeps() < substeps) physics.setSubsteps(substeps);
}

namespace {

// A heavy bullet clears the group a brick piece belongs to: its parent, when that is a bare
// holder of pieces. A piece that hangs straight under an object that does work of its own (a
// tile's body, the battle controller holding the base walls) goes alone, so a heavy hit never
// takes out more than bricks.
engine::Object& brickGroupOf(engine::Object& piece) {
  engine::Object* group = piece.parent();
  return group && group->components().empty() ? *group : piece;
}

}  // namespace

void ProjectilePlayer::onCreate() {
  ensureSubsteps(engine(), substeps);
  player = engine().world().findComponent<PlayerController>();
}

void ProjectilePlayer::onStart() {
  if (PlayerController* p = player.get()) {
    if (p->stars >= 1) speed *= 2;
    if (p->stars == 3) heavy = true;
  }
  if (auto* body = object().get<engine::RigidBody>()) body->addImpulseAlongFacing(speed);
}

void ProjectilePlayer::onFrame() {
  if (touched) endWithSplash(*this, splash);
}

void ProjectilePlayer::onTriggerContact(engine::Collider& other) {
  const std::string& tag = other.tag();
  engine::Object& hit = other.object();
  if (tag == "border") {
    endWithSplash(*this, splash);
    SoundHandler::PlaySound(SoundHandler::borderHit);
  } else if (tag == "EnemyBullet") {
    object().remove();
    hit.remove();
  } else if (tag == "brick") {
    (heavy ? brickGroupOf(hit) : hit).remove();
    SoundHandler::PlaySound(SoundHandler::wallHit);
    touched = true;
  } else if (tag == "metal") {
    if (heavy) {
      hit.remove();
      SoundHandler::PlaySound(SoundHandler::wallHit);
      touched = true;
    } else {
      endWithSplash(*this, splash);
      SoundHandler::PlaySound(SoundHandler::borderHit);
    }
  } else if (tag == "Enemy") {
    if (auto* enemy = hit.getInParents<EnemyController>()) enemy->Hit();
    touched = true;
  } else if (tag == "Finish") {
    if (BattleController* battle = BattleController::current.get()) battle->GameOver();
    object().remove();
  }
}

}  // namespace actors
