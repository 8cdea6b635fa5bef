#include "actors/enemy_controller.h"

#include "actors/battle_controller.h"
#include "actors/projectile_enemy.h"
#include "actors/tank_moves.h"
#include "engine/engine.h"
#include "engine/platform/sprite_renderer.h"
#include "engine/world/animator.h"
#include "engine/world/physics_components.h"
#include "state/battle_counters.h"
#include "state/global_state.h"
#include "state/sound_channels.h"

namespace actors {

namespace {
constexpr float kSensorRadius = 0.1f;
constexpr int kMostOtherEnemyBullets = 10;  // a tank fires while at most this many fly

// Type 4's tint by the hits it still takes.
struct Tint {
  int r, g, b;
};
constexpr Tint kHitsTint[] = {{255, 255, 255}, {255, 225, 255}, {200, 255, 200}, {255, 255, 185}};
}  // namespace

using state::SoundHandler;

void EnemyController::readBattleSettings() {
  if (BattleController* battle = BattleController::current.get()) {
    moveSpeed = static_cast<float>(battle->GetMoveSpeed());
    shotChance = battle->GetShotChance();
    step = battle->GetStep();
  }
}

void EnemyController::onStart() {
  body_ = object().get<engine::RigidBody>();
  direction = kDirDown;
  stepCounter = 0;
  readBattleSettings();
  bullet = type == 3 ? bulletFast : bulletSlow;
  if (type == 4) hits = 3;
  animation_ = object().get<engine::Animator>();
  sprite_ = object().get<engine::SpriteRenderer>();
  color = 255;
}

void EnemyController::onFrame() {
  readBattleSettings();
  if (maxShooting) shotChance = 100;

  if (type == 4) {
    if (gotPowerup)
      Glimpse();
    else
      SetColor();
  } else {
    if (type == 2) moveSpeed *= 2;
    if (gotPowerup) Glimpse();
  }

  paralyseCounter -= engine().time().delta();
  if (paralyseCounter > 0) return;

  onMaxSpeed = pastSpeedLimit(direction, body_ ? body_->velocity() : engine::Vec2{}, moveSpeed);
  const engine::Object* eye = sensor.get();
  obsticle = eye && engine().physics().overlapCircle(eye->position().xy(), kSensorRadius, whatIsObsticle);

  Decide();
  Move();
  stepCounter -= engine().time().delta();
  SetAnim();
}

void EnemyController::Decide() {
  if (obsticle) {
    Stop();
    Turn();
  }
  if (stepCounter > 0) return;
  engine::Random& random = engine().random();
  if (random.intInclusive(1, 100) <= turnChance) Turn();
  if (random.intInclusive(1, 100) <= shotChance) Shot();
  stepCounter = step;
}

void EnemyController::Turn() {
  static constexpr int kByDraw[] = {kDirDown, kDirLeft, kDirRight, kDirUp};
  direction = kByDraw[engine().random().intInclusive(0, 3)];
  object().setAngle(angleOf(direction));
  snapToGrid(object());
}

void EnemyController::Move() {
  if (!body_) return;
  if (!onMaxSpeed) body_->addImpulseAlongFacing(moveSpeed);
  body_->setVelocity(lockedToAxis(direction, body_->velocity()));
}

void EnemyController::Shot() {
  if (!bullet) return;
  if (engine().world().countComponents<ProjectileEnemy>() > kMostOtherEnemyBullets) return;
  engine().world().copy(bullet, object().position(), object().angle());
}

void EnemyController::SetAnim() {
  if (animation_) animation_->setInteger("Type", type);
}

void EnemyController::tint(int r, int g, int b) {
  if (sprite_)
    sprite_->tint =
        engine::Color{static_cast<std::uint8_t>(r), static_cast<std::uint8_t>(g), static_cast<std::uint8_t>(b), 255};
}

void EnemyController::SetColor() {
  const int left = hits < 0 ? 0 : hits > 3 ? 3 : hits;
  tint(kHitsTint[left].r, kHitsTint[left].g, kHitsTint[left].b);
}

void EnemyController::Glimpse() {
  color += colorUp ? 10.0f : -10.0f;
  if (color >= 255) {
    colorUp = false;
    color = 255;
  } else if (color <= 0) {
    colorUp = true;
    color = 0;
  }
  tint(255, static_cast<int>(color), 255);
}

void EnemyController::Stop() {
  if (body_) body_->setVelocity({0, 0});
}

void EnemyController::Paralyse() { paralyseCounter = paralyseTime; }

void EnemyController::Hit() {
  if (object().removalPending()) return;
  if (gotPowerup) {
    gotPowerup = false;
    if (BattleController* battle = BattleController::current.get()) battle->SpawnPowerup();
  }
  if (type == 4 && hits > 0) {
    hits -= 1;
    SoundHandler::PlaySound(SoundHandler::typeFourHit);
    return;
  }
  Kill();
}

void EnemyController::Kill() {
  if (object().removalPending()) return;
  if (splash) engine().world().copy(splash, object().position(), object().angle());
  SoundHandler::PlaySound(SoundHandler::enemyBang);
  BattleController::addScore(static_cast<float>(type * 100));
  object().remove();
  state::LevelManager::TanksKills += 1;
  state::LevelManager::TanksKillsOnWave += 1;
  if (state::GameManager::VibrateOption == 1) engine().vibration().vibrate();
}

}  // namespace actors
