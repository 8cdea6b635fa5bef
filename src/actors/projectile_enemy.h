#pragma once
// An enemy tank's bullet. One push along its facing before its first frame, then it flies until
// its trigger touches something; by the tag touched:
//   "border", "metal"  small explosion, bullet gone, no sound (metal stays)
//   "brick"            the piece gone, touched (gone with its explosion at its next frame)
//   "Player"           a tank of star level 0 to 2 that is not invincible is destroyed (big
//                      explosion, player bang); level 3 drops to 0 with the armour sound; an
//                      invincible tank takes nothing; in every case small explosion, bullet gone
//   "Finish"           while the battle is running: GameOver(), bullet gone; after it: nothing,
//                      the bullet flies on
// Any other tag (enemy tanks, other enemy bullets, the player's bullets) is passed through.
//
// Settings: speed, splash (small explosion), splashTwo (big explosion where a player tank
// dies), substeps (as for the player's bullet).

#include "engine/world/object_template.h"
#include "engine/world/world.h"

namespace engine {
class Collider;
}

namespace actors {

class PlayerController;

class ProjectileEnemy : public engine::Component {
 public:
  float speed = 7.0f;
  bool touched = false;
  engine::ComponentRef<PlayerController> player;
  engine::TemplateRef splash;
  engine::TemplateRef splashTwo;
  int substeps = 1;

  void onCreate() override;
  void onStart() override;
  void onFrame() override;
  void onTriggerContact(engine::Collider& other) override;

 private:
  void hitPlayer(PlayerController& tank);
};

}  // namespace actors
