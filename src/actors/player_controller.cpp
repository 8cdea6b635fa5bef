/*
 * Drives the player's tank through one fixed chain per frame. GetInput fills the held flags,
 * onFrame probes ice and obstacles and measures the speed, and Turn, Move, Shot and SetAnim then
 * act on those members, so the order of the calls matters. The probes belong to the facing the
 * tank had before this frame's turn. While the battle is over the chain is cut short and only the
 * velocity is cleared.
 */
#include "actors/player_controller.h"

#include "actors/battle_controller.h"
#include "actors/projectile_player.h"
#include "actors/tank_moves.h"
#include "actors/ui_input.h"
#include "core/stored_keys.h"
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
constexpr float kEngineVolume = 0.9f;  // of the effects volume
}  // namespace

// At level 3 a further star changes nothing: three calls from level 1 give 2, 3 and 3.
void PlayerController::AddStar() {
  if (stars <= 2) stars += 1;
}

// Restarts the time instead of adding to it: with 2 of 5 seconds left the counter becomes 5, not
// 7. The flag and the force field follow at the next onFrame.
void PlayerController::ToggleInvincibility() { invincibilityCounter = invincibilityTime; }

void PlayerController::onCreate() {
  // The store holds the level plus one: a stored 1 is star level 0, a stored 4 is level 3.
  stars = engine().store().getInt(core::keys::kStars) - 1;
  // Protected from the moment it appears: the physics step of its first frame, where a bullet
  // crossing the start point is handled, comes before its first frame update sets the flag.
  invincible = invincibilityTime > 0;
}

void PlayerController::onStart() {
  direction = kDirUp;
  lastDirection = kDirUp;
  body_ = object().get<engine::RigidBody>();
  animation_ = object().get<engine::Animator>();
  invincibilityCounter = invincibilityTime;
  // The cast comes before the division so that fractions survive: a stored 7 gives 2.4, a stored
  // 10 gives 3.
  moveSpeed = static_cast<float>(engine().store().getInt(core::keys::kMoveSpeed)) / 5.0f + 1.0f;
}

void PlayerController::onFrame() {
  BattleController* battle = BattleController::current.get();
  if (battle && battle->gameOver) {
    if (body_) body_->setVelocity({0, 0});
    return;
  }
  GetInput();

  engine::PhysicsWorld& physics = engine().physics();
  const engine::Vec2 at = object().position().xy();
  const auto* circle = object().get<engine::CircleCollider>();
  onIce = circle && physics.overlapCircle(at, circle->radius, whatIsIce) != nullptr;
  const engine::Object* eye = sensor.get();
  // Read before Turn, so a tank turning away from a wall still counts as blocked in this frame and
  // gets its first push in the next one.
  obsticle = eye && physics.overlapCircle(eye->position().xy(), kSensorRadius, whatIsObsticle) != nullptr;

  moving = up || down || left || right;
  onMaxSpeed = pastSpeedLimit(direction, body_ ? body_->velocity() : engine::Vec2{}, moveSpeed);
  // Saved before Turn changes the facing; Turn compares the two to see whether it must snap.
  lastDirection = direction;

  Turn();
  Move();
  Shot();
  SetAnim();

  // Set before the counter goes down, so a tank with 0.01 seconds left stays protected until its
  // next frame.
  invincible = invincibilityCounter > 0;
  if (engine::Object* field = forceField.get())
    if (auto* sprite = field->get<engine::SpriteRenderer>()) sprite->visible = invincibilityCounter > 0;
  invincibilityCounter -= engine().time().delta();

  EngineSound();
}

void PlayerController::GetInput() {
  const engine::Input& in = engine().input();
  const float horizontal = in.axis("Horizontal");
  const float vertical = in.axis("Vertical");
  left = in.held("left") || horizontal < 0 || UI_Input::MoveLeft > 0;
  right = in.held("right") || horizontal > 0 || UI_Input::MoveRight > 0;
  up = in.held("up") || vertical > 0 || UI_Input::MoveUp > 0;
  down = in.held("down") || vertical < 0 || UI_Input::MoveDown > 0;
  shot = in.pressed("space") || UI_Input::Fire > 0;
}

void PlayerController::Turn() {
  // Later inputs win: right over down over up over left.
  const std::pair<bool, int> order[] = {{left, kDirLeft}, {up, kDirUp}, {down, kDirDown}, {right, kDirRight}};
  for (const auto& [held, code] : order) {
    if (!held) continue;
    direction = code;
    object().setAngle(angleOf(code));
  }
  // Only on a change of facing: snapping every frame would keep pulling a driving tank back onto a
  // grid point.
  if (direction != lastDirection) snapToGrid(object());
}

void PlayerController::Move() {
  if (!body_) return;
  if (obsticle) body_->setVelocity({0, 0});
  if (moving) {
    if (!onMaxSpeed && !obsticle) body_->addImpulseAlongFacing(moveSpeed);
  } else if (!onIce) {
    // Skipped on ice, where the velocity is kept and the tank slides.
    body_->setVelocity({0, 0});
  }
  // Comes last so that the lock covers the impulse just added and any velocity left from before a
  // turn.
  body_->setVelocity(lockedToAxis(direction, body_->velocity()));
}

void PlayerController::Shot() {
  const int count = engine().world().countComponents<ProjectilePlayer>();
  // One bullet in flight below level 2, two from level 2 on: at level 2 with one flying, the count
  // of 1 still allows a shot.
  const bool allowed = (count == 0 && stars < 2) || (count <= 1 && stars >= 2);
  if (!shot || !allowed || !bullet) return;
  // Turn has already run, so a shot fired in the frame of a turn leaves along the new facing.
  engine().world().copy(bullet, object().position(), object().angle());
  state::SoundHandler::PlaySound(state::SoundHandler::shot);
}

void PlayerController::SetAnim() {
  if (!animation_) return;
  animation_->setBool("Moving", moving);
  animation_->setInteger("Stars", stars);
}

void PlayerController::EngineSound() {
  using state::SoundHandler;
  if (state::LevelManager::gameOverPub) {
    if (auto* p = SoundHandler::move.get()) p->stop();
    if (auto* p = SoundHandler::stop.get()) p->stop();
    return;
  }
  const SoundHandler::Channel& running = moving ? SoundHandler::move : SoundHandler::stop;
  const SoundHandler::Channel& idle = moving ? SoundHandler::stop : SoundHandler::move;
  if (auto* p = idle.get()) p->stop();
  // Started only when silent, since starting it every frame would restart the sound. The volume is
  // set at that start alone: effects at 0.5 give 0.45.
  if (auto* p = running.get(); p && !p->isPlaying()) {
    SoundHandler::PlaySound(running);
    p->setVolume(state::GameManager::SoundEffects * kEngineVolume);
  }
}

}  // namespace actors
