#include "actors/enemy_controller.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <span>

#include "actors/battle_controller.h"
#include "actors/projectile_enemy.h"
#include "actors/score_popup.h"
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
constexpr EnemyKind kPlainKind{};           // a type outside the table
constexpr float kSideLane = 0.5f;           // a side shot's line, beside the tank's own
constexpr float kNoBrickLane = 1e9f;        // no brick seen
}  // namespace

using state::SoundHandler;

const EnemyKind& EnemyController::kind() const {
  const EnemyKind* row = kindOfType(kinds, type);
  return row ? *row : kPlainKind;
}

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
  bullet = kind().fastBullet ? bulletFast : bulletSlow;
  hits = kind().hitsToDestroy - 1;
  animation_ = object().get<engine::Animator>();
  sprite_ = object().get<engine::SpriteRenderer>();
  color = 255;
}

void EnemyController::onFrame() {
  readBattleSettings();
  if (maxShooting) shotChance = 100;

  const EnemyKind& mine = kind();
  moveSpeed *= mine.speedFactor;
  if (gotPowerup)
    Glimpse();
  else if (!mine.tintByHitsLeft.empty())
    SetColor();

  paralyseCounter -= engine().time().delta();
  if (paralyseCounter > 0) return;

  onMaxSpeed = pastSpeedLimit(direction, body_ ? body_->velocity() : engine::Vec2{}, moveSpeed);
  Look();

  Decide();
  Move();
  stepCounter -= engine().time().delta();
  SetAnim();
}

void EnemyController::Look() {
  obsticle = false;
  brickLane = kNoBrickLane;
  const engine::Object* eye = sensor.get();
  if (!eye) return;
  const engine::Vec2 centre = eye->position().xy();
  const engine::Vec2 right = engine::rotated({1, 0}, object().angle());
  // The centre first, so brick in front of the centre is shot along the tank's own line. The
  // three probes are looked up together, in one query.
  const std::array<float, 3> sides{0.0f, -sensorSpread, sensorSpread};
  const std::size_t probes = sensorSpread > 0 ? sides.size() : 1;
  std::array<engine::Vec2, 3> centres{};
  for (std::size_t i = 0; i < probes; ++i) centres[i] = centre + right * sides[i];
  std::array<engine::Collider*, 3> seenBy{};
  engine().physics().overlapCircles(std::span(centres.data(), probes), kSensorRadius, whatIsObsticle,
                                    std::span(seenBy.data(), probes));
  for (std::size_t i = 0; i < probes; ++i) {
    const float side = sides[i];
    const engine::Collider* seen = seenBy[i];
    if (!seen) continue;
    obsticle = true;
    if (brickLane == kNoBrickLane && seen->tag() == "brick")
      brickLane = side == 0.0f ? 0.0f : std::copysign(kSideLane, side);
  }
}

void EnemyController::Decide() {
  if (obsticle) {
    // Brick in the way is shot at before the tank turns away, along the lane where it stands:
    // the tank's shot clears a strip narrower than its body, so it also fires half a unit to the
    // side where only the edge of its body is stopped, and never stays shut in behind the edge
    // pieces of a wall it shot through from one line.
    if (brickLane != kNoBrickLane && engine().random().intInclusive(1, 100) <= shotChance) Shot(brickLane);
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
  // The current direction is among the four, so a turn may leave the heading unchanged.
  direction = kByDraw[engine().random().intInclusive(0, 3)];
  object().setAngle(angleOf(direction));
  snapToGrid(object());
}

void EnemyController::Move() {
  if (!body_) return;
  if (!onMaxSpeed) body_->addImpulseAlongFacing(moveSpeed);
  body_->setVelocity(lockedToAxis(direction, body_->velocity()));
}

void EnemyController::Shot() { Shot(0); }

void EnemyController::Shot(float lane) {
  if (!bullet) return;
  if (engine().world().countComponents<ProjectileEnemy>() > kMostOtherEnemyBullets) return;
  engine::Vec3 at = object().position();
  if (lane != 0) {
    const engine::Vec2 side = engine::rotated({lane, 0}, object().angle());
    at.x += side.x;
    at.y += side.y;
  }
  engine().world().copy(bullet, at, object().angle());
  SoundHandler::PlaySound(SoundHandler::enemyShot);
}

void EnemyController::SetAnim() {
  if (animation_) animation_->setInteger("Type", type);
}

void EnemyController::tint(engine::Color color) {
  if (sprite_) sprite_->tint = color;
}

void EnemyController::SetColor() {
  const std::span<const engine::Color> tints = kind().tintByHitsLeft;
  if (tints.empty()) return;
  tint(tints[static_cast<std::size_t>(std::clamp(hits, 0, static_cast<int>(tints.size()) - 1))]);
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
  tint(engine::Color{255, static_cast<std::uint8_t>(color), 255, 255});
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
  if (hits > 0) {
    hits -= 1;
    SoundHandler::PlaySound(SoundHandler::typeFourHit);
    return;
  }
  Kill();
}

void EnemyController::Kill() {
  if (object().removalPending()) return;
  if (splash) engine().world().copy(splash, object().position(), object().angle());
  if (scorePopup && kind().points > 0)
    if (auto* popup = engine().world().copy(scorePopup, object().position(), 0).get<ScorePopup>())
      popup->show(kind().points);
  SoundHandler::PlaySound(SoundHandler::enemyBang);
  BattleController::addScore(static_cast<float>(kind().points));
  object().remove();
  state::LevelManager::TanksKills += 1;
  state::LevelManager::TanksKillsOnWave += 1;
  if (state::GameManager::VibrateOption == 1) engine().vibration().vibrate();
}

}  // namespace actors
