#pragma once
// The player's tank. The battle controller copies its template onto the player start whenever
// no player tank exists. Every frame the tank reads the keyboard, the two movement axes and the
// on-screen pad (UI_Input), turns in one of four directions (snapping onto the whole-unit grid
// when the direction changes), pushes itself up to its speed limit with one impulse per frame,
// slides on ice while no direction is held, stops in front of obstacles, fires within the bullet
// limit of its star level, shows its force field while invincible and drives its engine sound
// and its animation ("Moving", "Stars").
//
// Settings (filled by the template before onCreate): invincibilityTime, whatIsIce,
// whatIsObsticle, sensor (a point child ahead of the tank), bullet, forceField (a child with a
// sprite). The tank needs a RigidBody and a CircleCollider on its own object; without them it
// neither moves nor tests ice (a missing sensor never sees an obstacle). Without a battle
// controller the tank behaves as in a running battle.

#include "engine/world/object_template.h"
#include "engine/world/physics_world.h"
#include "engine/world/world.h"

namespace engine {
class Animator;
class RigidBody;
class SpriteRenderer;
}  // namespace engine

namespace actors {

class PlayerController : public engine::Component {
 public:
  bool up = false, down = false, left = false, right = false;
  bool shot = false;
  float moveSpeed = 1.0f;          // impulse per frame and speed limit, units per second
  float invincibilityTime = 5.0f;  // seconds, at creation and per helmet
  float invincibilityCounter = 0;  // seconds of invincibility left (falls below 0)
  int direction = 8;
  int stars = 0;  // 0 to 3
  int lastDirection = 8;
  bool moving = false;
  bool onMaxSpeed = false;
  bool onIce = false;
  bool obsticle = false;
  bool invincible = false;  // read by enemy bullets
  engine::LayerMask whatIsIce = 0;
  engine::LayerMask whatIsObsticle = 0;
  engine::ObjectRef sensor;
  engine::TemplateRef bullet;
  engine::ObjectRef forceField;

  /// One more star, never above 3.
  void AddStar();
  /// Invincible again for the full invincibilityTime.
  void ToggleInvincibility();

  void onCreate() override;
  void onStart() override;
  void onFrame() override;

 private:
  void GetInput();
  void Turn();
  void Move();
  void Shot();
  void SetAnim();
  void EngineSound();

  engine::RigidBody* body_ = nullptr;
  engine::Animator* animation_ = nullptr;
};

}  // namespace actors
