// The actors in the real battle scene (scene 10 on an empty slot: an empty field with its border,
// the base and its walls, the real battle controller and sound channels). The spawners are held
// back so that the tests place the enemy tanks themselves, frozen in front of the player's tank.
#include <box2d/box2d.h>
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "actors/enemy_controller.h"
#include "actors/player_controller.h"
#include "actors/projectile_enemy.h"
#include "actors/projectile_player.h"
#include "battle/enemy_spawner.h"
#include "battle/level_manager.h"
#include "core/scene_numbers.h"
#include "engine/engine.h"
#include "engine/platform/sprite_renderer.h"
#include "engine/world/physics_components.h"
#include "harness/harness.h"
#include "levels/physics_layers.h"
#include "levels/tile_code.h"
#include "levels/tile_templates.h"
#include "scenes/battle_templates.h"
#include "scenes/game_assets.h"
#include "state/battle_counters.h"
#include "state/sound_channels.h"

using actors::EnemyController;
using actors::PlayerController;
using state::LevelManager;
using state::SoundHandler;
using testing_support::Harness;

namespace {

struct Battle {
  Harness h;
  scenes::BattleTemplates templates = scenes::makeBattleTemplates();
  PlayerController* tank = nullptr;

  Battle() {
    scenes::registerGameSounds(h.engine());  // the channels' clips: is-playing follows their length
    h.load(core::CustomBattle);
    h.step();
    // No more enemies from the top: the tests bring their own.
    LevelManager::TanksSpawned = LevelManager::LvlCompilt;
    for (auto* spawner : h.world().findComponents<battle::EnemySpawner>()) spawner->object().remove();
    h.step();
    tank = h.find<PlayerController>();
    // On a column that is no seam between two brick pieces, so one shot meets one piece.
    tank->object().setPosition(engine::Vec3{-3, -8, 0});
    h.step();
  }
  void fire() {
    h.engine().input().keyDown("space");
    h.step();
    h.engine().input().keyUp("space");
    h.step(120);  // the bullet's flight and its explosion
  }
  /// Fires and runs frames until `happened` holds (at most two seconds); false if it never did.
  template <typename Event>
  bool fireUntil(Event happened) {
    h.engine().input().keyDown("space");
    h.step();
    h.engine().input().keyUp("space");
    for (int i = 0; i < 120; ++i) {
      if (happened()) return true;
      h.step();
    }
    return happened();
  }
  engine::Object& tile(levels::TileCode code, engine::Vec2 at) {
    return h.world().copy(levels::makeTileTemplate(code, {}), {at.x, at.y, 0}, 0);
  }
  // An enemy tank in the bullet's way, frozen so that it neither drives nor fires.
  EnemyController& frozenEnemy(int type, bool bonus) {
    auto& enemy = *h.world().copy(templates.enemy, {-3, 2, 0}, 180).get<EnemyController>();
    enemy.type = type;
    enemy.gotPowerup = bonus;
    enemy.paralyseCounter = 1e6f;
    h.step();
    return enemy;
  }
  int pieces(const engine::Object& tile) const { return static_cast<int>(tile.children().size()); }
  int count(const std::string& name) {
    int n = 0;
    for (engine::Object* o : h.world().roots()) n += o->name() == name ? 1 : 0;
    return n;
  }
};

int bricksIn(const engine::Object& tile) {
  int n = 0;
  for (const engine::Object* group : tile.children()) n += static_cast<int>(group->children().size());
  return n;
}

}  // namespace

TEST(BattleScene, AShotBreaksOneBrickPiece) {
  Battle b;
  engine::Object& brick = b.tile(levels::kBrick, {-4, 4});
  ASSERT_TRUE(b.fireUntil([&] { return bricksIn(brick) < 16; }));
  EXPECT_TRUE(SoundHandler::wallHit->isPlaying());
  b.h.step(60);
  EXPECT_EQ(bricksIn(brick), 15);
  b.fire();
  EXPECT_EQ(bricksIn(brick), 14) << "the next piece behind it";
}

TEST(BattleScene, AHeavyBulletClearsABrickGroupAndAMetalPiece) {
  Battle b;
  b.tank->stars = 3;
  engine::Object& brick = b.tile(levels::kBrick, {-4, 0});
  engine::Object& metal = b.tile(levels::kMetal, {-4, 6});
  b.fire();
  EXPECT_EQ(bricksIn(brick), 12) << "one group of four";
  EXPECT_EQ(b.pieces(brick), 3);
  b.fire();
  b.fire();  // the group above it, then the metal
  EXPECT_EQ(bricksIn(brick), 8);
  EXPECT_EQ(b.pieces(metal), 3);
}

TEST(BattleScene, BulletsShootEachOtherDown) {
  Battle b;
  EnemyController& enemy = b.frozenEnemy(1, false);
  enemy.object().setPosition(engine::Vec3{10, 10, 0});  // out of the way; only its bullet is used
  b.h.world().copy(enemy.bulletSlow, {-3, 10, 0}, 180);
  b.h.engine().input().keyDown("space");
  b.h.step();
  b.h.engine().input().keyUp("space");
  int explosions = 0;
  for (int i = 0; i < 90; ++i) {
    b.h.step();
    explosions += b.count("ExplosionSmall");
  }
  EXPECT_EQ(b.h.world().countComponents<actors::ProjectilePlayer>(), 0);
  EXPECT_EQ(b.h.world().countComponents<actors::ProjectileEnemy>(), 0);
  EXPECT_EQ(explosions, 0);
  EXPECT_FALSE(LevelManager::gameOverPub) << "the enemy bullet never reached the player's tank or the base";
}

TEST(BattleScene, AnArmouredTankTakesFourHitsThroughItsTints) {
  Battle b;
  EnemyController& enemy = b.frozenEnemy(4, false);
  engine::ObjectRef hull(&enemy.object());
  auto* sprite = enemy.object().get<engine::SpriteRenderer>();
  const engine::Color tints[] = {
      {255, 255, 185, 255}, {200, 255, 200, 255}, {255, 225, 255, 255}, {255, 255, 255, 255}};
  const float score = LevelManager::score;
  for (int hit = 0; hit < 4; ++hit) {
    ASSERT_TRUE(hull) << "hit " << hit;
    EXPECT_EQ(sprite->tint, tints[hit]) << "before hit " << hit + 1;
    EXPECT_EQ(enemy.hits, 3 - hit);
    b.fire();
  }
  EXPECT_FALSE(hull);
  EXPECT_EQ(LevelManager::score, score + 400);
  EXPECT_EQ(LevelManager::TanksKills, 1);
  EXPECT_EQ(LevelManager::TanksKillsOnWave, 1);
}

TEST(BattleScene, ABonusTankDropsAPickupOnTheField) {
  Battle b;
  EnemyController& enemy = b.frozenEnemy(2, true);
  engine::ObjectRef hull(&enemy.object());
  ASSERT_TRUE(b.fireUntil([&] { return !hull; }));
  EXPECT_TRUE(SoundHandler::powerup->isPlaying());
  EXPECT_TRUE(SoundHandler::enemyBang->isPlaying());
  EXPECT_EQ(b.count("Powerup"), 1);
  EXPECT_EQ(LevelManager::TanksKills, 1);
}

TEST(BattleScene, EnemyTanksTakeTheBattlesSettingsTruncated) {
  struct Case {
    int type;
    float battleSpeed, battleChance;
    float speed;
    int chance;
  } cases[] = {{1, 2.9f, 30.7f, 2, 30}, {2, 2.9f, 30.7f, 4, 30}, {4, 1.2f, 99.9f, 1, 99}};
  for (const Case& c : cases) {
    Battle b;
    auto* lm = b.h.find<battle::LevelManager>();
    lm->enemyMoveSpeed = c.battleSpeed;
    lm->enemyShotChance = c.battleChance;
    // Facing the top border, away from the player's tank and the base (which would make it
    // fire at every decision).
    auto& enemy = *b.h.world().copy(b.templates.enemy, {10, 8, 0}, 0).get<EnemyController>();
    enemy.type = c.type;
    enemy.paralyseCounter = 1e6f;
    b.h.step();
    EXPECT_FALSE(enemy.maxShooting);
    EXPECT_FLOAT_EQ(enemy.moveSpeed, c.speed) << "type " << c.type;
    EXPECT_EQ(enemy.shotChance, c.chance) << "type " << c.type;
    EXPECT_FLOAT_EQ(enemy.step, lm->step);
  }
}

namespace {

// The tags of everything Box2D keeps a touching contact with an enemy's line of sight for.
std::set<std::string> tagsSightTouches(engine::Engine& e) {
  std::set<std::string> tags;
  for (b2Contact* c = e.physics().box2d().GetContactList(); c; c = c->GetNext()) {
    if (!c->IsTouching()) continue;
    const engine::Collider* a = engine::colliderOf(c->GetFixtureA());
    const engine::Collider* b = engine::colliderOf(c->GetFixtureB());
    if (!a || !b) continue;
    if (a->object().layer() == levels::kLayerSight) tags.insert(b->tag());
    if (b->object().layer() == levels::kLayerSight) tags.insert(a->tag());
  }
  return tags;
}

}  // namespace

// An enemy's line of sight is a strip as long as the field: with the bricks, the base's walls and
// the border under it, Box2D would keep a contact with each. The battle's layers let it pair with
// the player's tank and the base alone, and it still sees both. With every layer touching (the
// last case) the same strip meets the bricks and the border, which the rule keeps away.
TEST(BattleScene, TheLineOfSightPairsOnlyWithThePlayersTankAndTheBase) {
  struct Case {
    const char* what;
    engine::Vec2 enemyAt;  // facing down
    bool allLayersTouch;
    std::set<std::string> touched;
  } cases[] = {
      {"over a brick tile and the border to the player's tank", {-3, 8}, false, {"Player"}},
      {"over the base's brick walls to the base", {2, 4}, false, {"Finish"}},
      {"every layer touching", {-3, 8}, true, {"Player", "brick", "border"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Battle b;
    b.tile(levels::kBrick, {-4, 0});
    if (c.allLayersTouch) b.h.engine().physics().setLayerCollisions(levels::kLayerSight, engine::kAllLayers);
    auto& enemy = *b.h.world().copy(b.templates.enemy, {c.enemyAt.x, c.enemyAt.y, 0}, 180).get<EnemyController>();
    enemy.paralyseCounter = 1e6f;
    b.h.step(3);
    EXPECT_EQ(tagsSightTouches(b.h.engine()), c.touched);
    EXPECT_TRUE(enemy.maxShooting) << "it saw what it looks for";
  }
}

// The base has a layer of its own, away from the bricks, and stays what it was to the rest: an
// obstacle that a tank's sensor finds and its body cannot enter, and a target of enemy bullets.
TEST(BattleScene, TheBaseStaysAnObstacleAndATarget) {
  Battle b;
  const engine::Object* base = b.h.world().find("eagle");
  ASSERT_NE(base, nullptr);
  EXPECT_EQ(base->layer(), levels::kLayerBase);
  const engine::Vec2 at = base->position().xy();
  const engine::Collider* found = b.h.engine().physics().overlapCircle(at, 0.1f, levels::whatIsObsticle);
  ASSERT_NE(found, nullptr);
  EXPECT_EQ(found->tag(), "Finish");

  // An enemy tank pushed down onto the base from above stops on it (its walls are shot away
  // first, so nothing else is in the way).
  auto* lm = b.h.find<battle::LevelManager>();
  const std::vector<engine::Object*> walls = lm->object().children();
  for (engine::Object* wall : walls) wall->remove();
  EnemyController& enemy = b.frozenEnemy(1, false);
  enemy.object().setPosition(engine::Vec3{at.x, at.y + 3, 0});
  b.h.step();
  for (int i = 0; i < 60; ++i) {
    enemy.object().body()->setVelocity({0, -4});
    b.h.step();
  }
  EXPECT_GE(enemy.object().position().y, at.y + 1.8f) << "its centre a radius and half a tile above the base";

  b.h.world().copy(enemy.bulletSlow, {at.x, at.y + 1.5f, 0}, 180);
  b.h.step(30);
  EXPECT_TRUE(LevelManager::gameOverPub) << "an enemy bullet still hits the base";
}
