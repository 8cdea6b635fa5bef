#pragma once
// The player's bullet. It gets one push along its facing before its first frame (twice the
// template's speed from star level 1, heavy at level 3) and flies until its trigger touches
// something; what happens then depends only on the tag touched:
//   "border"       small explosion, border sound, bullet gone
//   "EnemyBullet"  both bullets gone, no explosion, no sound
//   "brick"        the piece gone (heavy: the piece's group), wall sound, touched
//   "metal"        ordinary: small explosion, border sound, bullet gone, the metal stays;
//                  heavy: the piece gone, wall sound, touched
//   "Enemy"        the tank's Hit(), touched
//   "Finish"       the battle controller's GameOver(), bullet gone
// Any other tag is passed through. A touched bullet leaves its small explosion and goes at its
// next frame, so whatever it touches until then is hit too. Removal waits for the end of the
// frame: until then the bullet still counts against the player's bullet limit.
//
// Settings: speed, splash (the small explosion), substeps (the physics sub-steps this bullet's
// speed needs so that it never steps over a piece; the bullet raises the world's count to it
// when it is created, and never lowers it).

#include "engine/world/object_template.h"
#include "engine/world/world.h"

namespace engine {
class Collider;
}

namespace actors {

class PlayerController;

class ProjectilePlayer : public engine::Component {
 public:
  float speed = 9.0f;
  bool touched = false;
  engine::TemplateRef splash;
  engine::ComponentRef<PlayerController> player;
  bool heavy = false;
  int substeps = 1;

  void onCreate() override;
  void onStart() override;
  void onFrame() override;
  void onTriggerContact(engine::Collider& other) override;
};

/// Raises the physics world's sub-steps to `substeps` (never lowers them); shared by both bullets.
void ensureSubsteps(engine::Engine& engine, int substeps);

}  // namespace actors
