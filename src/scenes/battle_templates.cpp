#include "scenes/battle_templates.h"

#include <algorithm>
#include <string>
#include <string_view>

#include "actors/booster.h"
#include "actors/enemy_controller.h"
#include "actors/player_controller.h"
#include "actors/powerup.h"
#include "actors/projectile_enemy.h"
#include "actors/projectile_player.h"
#include "actors/score_popup.h"
#include "battle/camera_shake.h"
#include "battle/destroy_object_over_time.h"
#include "engine/platform/sprite_renderer.h"
#include "engine/world/animator.h"
#include "engine/world/object.h"
#include "engine/world/physics_components.h"
#include "engine/world/world.h"
#include "levels/physics_layers.h"

namespace scenes {

namespace {

using engine::Object;
using engine::RigidBody;
using engine::Vec2;

// The pictures of the pickups, by kind 0 to 6.
constexpr const char* kPickupArt[] = {"pickup.helmet", "pickup.timer", "pickup.shovel",    "pickup.star",
                                      "pickup.bomb",   "pickup.life",  "pickup.threestars"};

engine::SpriteRenderer& addSprite(Object& o, std::string_view clip, int order) {
  auto& sprite = o.add<engine::SpriteRenderer>(std::string(clip));
  sprite.order = order;
  return sprite;
}

engine::TemplateRef makeExplosion(const char* name, const char* clip, float seconds, int order) {
  return engine::makeTemplate(name, [=](Object& root) {
    addSprite(root, clip, order);
    root.add<battle::DestroyObjectOverTime>(seconds);
  });
}

RigidBody& addTankBody(Object& root, const BattleTuning& t) {
  auto& body = root.add<RigidBody>(RigidBody::Settings{RigidBody::Kind::Dynamic, t.tankMass, t.tankDrag, true});
  root.add<engine::CircleCollider>(t.tankRadius);
  return body;
}

// The point ahead of a tank where it looks for obstacles; it turns with the tank.
Object& addSensor(Object& root, const BattleTuning& t) {
  Object& sensor = root.world().create("Sensor", &root);
  sensor.setLocalPosition({0, t.sensorOffset, 0});
  return sensor;
}

// A bullet's body: pushed once, no drag, a small trigger; `look` its picture.
void addBulletBody(Object& root, const BattleTuning& t, const char* look) {
  root.add<RigidBody>(RigidBody::Settings{RigidBody::Kind::Dynamic, t.bulletMass, 0.0f, true});
  root.add<engine::CircleCollider>(t.bulletRadius, true);
  addSprite(root, look, t.bulletOrder);
}

engine::TemplateRef makeEnemyBullet(const char* name, float speed, const BattleTuning& t,
                                    const engine::TemplateRef& small, const engine::TemplateRef& big) {
  return engine::makeTemplate(name, [=](Object& root) {
    root.setTag("EnemyBullet");
    addBulletBody(root, t, "bullet.enemy");
    auto& bullet = root.add<actors::ProjectileEnemy>();
    bullet.speed = speed;
    bullet.splash = small;
    bullet.splashTwo = big;
    bullet.substeps = t.physicsSubsteps;
  });
}

}  // namespace

BattleTemplates makeBattleTemplates(const BattleTuning& t) {
  const engine::TemplateRef small =
      makeExplosion("ExplosionSmall", "explosion.small", t.smallExplosionTime, t.explosionOrder);
  const engine::TemplateRef big = makeExplosion("ExplosionBig", "explosion.big", t.bigExplosionTime, t.explosionOrder);
  // The player's own tank: its own, larger blast, and the view shakes (with vibration on).
  const engine::TemplateRef playerBlast = engine::makeTemplate("ExplosionPlayer", [=](Object& root) {
    addSprite(root, "explosion.player", t.explosionOrder);
    root.add<battle::DestroyObjectOverTime>(t.playerExplosionTime);
    auto& shake = root.add<battle::CameraShake>();
    shake.seconds = t.shakeTime;
    shake.amplitude = t.shakeAmplitude;
  });
  // A kill's points, rising from the tank.
  const engine::TemplateRef points = engine::makeTemplate("ScorePopup", [=](Object& root) {
    auto& popup = root.add<actors::ScorePopup>();
    popup.riseSpeed = t.pointsRiseSpeed;
    popup.seconds = t.pointsTime;
    popup.order = t.pointsOrder;
  });

  const engine::TemplateRef playerBullet = engine::makeTemplate("PlayerBullet", [=](Object& root) {
    root.setTag("PlayerBullet");  // outside every hit table: the player's tank lets it through
    addBulletBody(root, t, "bullet");
    auto& bullet = root.add<actors::ProjectilePlayer>();
    bullet.speed = t.playerBulletSpeed;
    bullet.splash = small;
    bullet.substeps = t.physicsSubsteps;
  });
  const engine::TemplateRef slow = makeEnemyBullet("EnemyBulletSlow", t.enemyBulletSlow, t, small, playerBlast);
  const engine::TemplateRef fast = makeEnemyBullet("EnemyBulletFast", t.enemyBulletFast, t, small, playerBlast);

  BattleTemplates out;
  out.splash = big;

  out.player = engine::makeTemplate("Player", [=](Object& root) {
    root.setTag("Player");
    root.setLayer(levels::kLayerPlayer);  // the one tank an enemy's line of sight looks for
    addTankBody(root, t);
    addSprite(root, "tank.player.0", t.tankOrder);
    Object& sensor = addSensor(root, t);
    Object& field = root.world().create("ForceField", &root);
    addSprite(field, "forcefield", t.forceFieldOrder);
    auto& tank = root.add<actors::PlayerController>();
    tank.invincibilityTime = t.invincibilityTime;
    tank.whatIsIce = levels::whatIsIce;
    tank.whatIsObsticle = levels::whatIsObsticle;
    tank.sensor = &sensor;
    tank.bullet = playerBullet;
    tank.forceField = &field;
    // Each star level has its own tank; the treads run while it drives. A star level outside 0
    // to 3 (a hand-edited store) shows the nearest one rather than no tank at all.
    root.add<engine::Animator>([](const engine::Animator& a) {
      const int stars = std::clamp(a.getInteger("Stars"), 0, 3);
      return engine::AnimatorClip{"tank.player." + std::to_string(stars), a.getBool("Moving")};
    });
  });

  out.enemy = engine::makeTemplate("Enemy", [=](Object& root) {
    root.setTag("Enemy");
    addTankBody(root, t);
    addSprite(root, t.enemyKinds.empty() ? std::string_view() : t.enemyKinds.front().look, t.tankOrder);
    Object& sensor = addSensor(root, t);
    // The line of sight: a strip ahead of the tank, on a child so its tag stays out of the hit
    // tables, on a layer of its own that pairs only with the player's tank and the base.
    Object& sight = root.world().create("Booster", &root);
    sight.setLayer(levels::kLayerSight);
    auto& zone = sight.add<engine::BoxCollider>(Vec2{t.boosterWidth, t.boosterLength}, true);
    zone.offset = {0, t.boosterLength * 0.5f};
    sight.add<actors::Booster>();
    auto& tank = root.add<actors::EnemyController>();
    tank.paralyseTime = t.paralyseTime;
    tank.bulletFast = fast;
    tank.bulletSlow = slow;
    tank.sensor = &sensor;
    tank.sensorSpread = t.sensorSpread;
    tank.splash = big;
    tank.scorePopup = points;
    tank.whatIsObsticle = levels::whatIsObsticle;
    tank.turnChance = t.turnChance;
    tank.kinds = t.enemyKinds;
    // Each type has its own look; the treads run while it moves (a frozen tank stands still).
    root.add<engine::Animator>([kinds = t.enemyKinds](const engine::Animator& a) {
      const actors::EnemyKind* kind = actors::kindOfType(kinds, a.getInteger("Type"));
      const RigidBody* body = a.object().body();
      const Vec2 v = body ? body->velocity() : Vec2{};
      const bool rolling = v.x * v.x + v.y * v.y > 1e-4f;
      return engine::AnimatorClip{kind ? std::string(kind->look) : std::string(), rolling};
    });
  });

  for (int kind = 0; kind <= 6; ++kind)
    out.powerups.push_back(engine::makeTemplate("Powerup", [=](Object& root) {
      root.setTag("Powerup");
      addSprite(root, kPickupArt[kind], t.pickupOrder);
      // A body of its own, awake when placed: a fixed trigger dropped onto a tank that stands
      // (and so sleeps in Box2D) would never be touched by it.
      root.add<RigidBody>(RigidBody::Settings{RigidBody::Kind::Kinematic, 1.0f, 0.0f, true});
      root.add<engine::BoxCollider>(Vec2{t.pickupSize, t.pickupSize}, true);
      auto& pickup = root.add<actors::Powerup>();
      pickup.type = kind;
      pickup.glimpseStep = t.glimpseStep;
    }));
  return out;
}

}  // namespace scenes
