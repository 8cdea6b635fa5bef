#pragma once
// An enemy tank. A spawner copies its template and sets `type` (1 for the first row of `kinds`)
// and `gotPowerup` before the tank's first frame, where the tank reads them. From then on it
// drives itself: it pushes along its facing every frame up to its speed limit, decides every
// `step` seconds whether to turn (turnChance percent) and to fire (shotChance percent, 100 once
// its Booster zone has seen the player or the base), and stops and turns on every frame on which
// its sensor meets an obstacle, until the drawn direction is free. Every turn snaps it onto the
// whole-unit grid.
//
// The sensor looks at three points across the tank's front: the sensor itself and two probes
// `sensorSpread` to either side, so it also sees what stops only the edge of its body. When what
// it meets is brick, it draws a shot at it before it turns away, from its centre or, for brick
// seen by a side probe alone, half a unit to that side: its shot clears a strip one unit wide,
// its body is 1.8 wide, and so a tank can always open the wall that stops it.
//
// What its type does (speed, bullet, hits, tint, score) is the type's row of `kinds`
// (actors/enemy_kind.h); a type outside the table is a plain tank at the base speed that fires
// the slow bullet, dies at the first hit and scores nothing. A bonus tank blinks and drops a
// pickup at its first hit. A timer freezes it for paralyseTime: it then neither decides, moves
// nor counts down, but still blinks.
//
// Every shot it fires plays the enemyShot channel (the game's own; the rules' enemies fire in
// silence).
//
// The enemy settings (speed, shot chance, step) come from the battle controller every frame;
// without one the tank keeps the last values it had. Kill() and Hit() act once: a tank already
// on its way out this frame is not scored or counted a second time (two bullets in one step, a
// bomb in the frame of a kill), so the wave's kill count never runs past its size.
//
// Settings: kinds, paralyseTime, bulletFast, bulletSlow, sensor, sensorSpread, splash,
// scorePopup, whatIsObsticle, turnChance. Needs a RigidBody on its object; the sprite that SetColor and Glimpse tint is
// its own.

#include <span>

#include "actors/enemy_kind.h"
#include "engine/world/object_template.h"
#include "engine/world/physics_world.h"
#include "engine/world/world.h"

namespace engine {
class Animator;
class RigidBody;
class SpriteRenderer;
}  // namespace engine

namespace actors {

class EnemyController : public engine::Component {
 public:
  float moveSpeed = 0;
  float step = 1.0f;
  float stepCounter = 0;
  float paralyseTime = 8.0f;
  float paralyseCounter = 0;
  int type = 1;
  engine::TemplateRef bullet;
  engine::TemplateRef bulletFast, bulletSlow;
  engine::ObjectRef sensor;
  engine::TemplateRef splash;
  engine::TemplateRef scorePopup;  // copied where it dies, showing its points (ScorePopup)
  engine::LayerMask whatIsObsticle = 0;
  int turnChance = 25;
  int shotChance = 0;
  int hits = 0;
  bool colorUp = false;
  float color = 255;
  float sensorSpread = 0;  // side probes this far either side of the sensor; 0: the sensor alone
  bool obsticle = false;
  bool onMaxSpeed = false;
  bool gotPowerup = false;
  bool maxShooting = false;
  int direction = 2;
  std::span<const EnemyKind> kinds;  // the battle's table of types, row i for type i + 1

  void onStart() override;
  void onFrame() override;

  /// Velocity 0.
  void Stop();
  /// A player bullet hit the tank: drops the bonus pickup, then absorbs the hit (hits left) or
  /// dies.
  void Hit();
  /// The tank dies: big explosion, sound, its type's points, the battle's kill counters,
  /// vibration.
  void Kill();
  /// Frozen for the full paralyseTime.
  void Paralyse();

  void Decide();
  void Turn();
  void Move();
  void Shot();
  /// Fires from `lane` units to the tank's right (negative: left) of its centre.
  void Shot(float lane);
  /// Sets `obsticle` from the sensor and its side probes, and where brick was seen.
  void Look();
  void SetAnim();
  void SetColor();
  void Glimpse();

 private:
  /// The row of `type`, or a plain tank's when the type is outside the table.
  const EnemyKind& kind() const;
  void readBattleSettings();
  void tint(engine::Color color);

  float brickLane = 0;  // where Look() saw brick: the lane to shoot it along
  engine::RigidBody* body_ = nullptr;
  engine::Animator* animation_ = nullptr;
  engine::SpriteRenderer* sprite_ = nullptr;
};

}  // namespace actors
