// The enemy tank through the real engine: what each type reads from the battle, the armoured
// type's hits and tints, the bonus blink and drop, deciding, turning at walls until free, brick
// at the edge of its way shot from that side, the enemy bullet limit, paralysis and dying once.
#include <gtest/gtest.h>

#include <cmath>
#include <utility>
#include <vector>

#include "actor_rig.h"
#include "engine/engine.h"
#include "engine/platform/sprite_renderer.h"
#include "levels/physics_layers.h"

using actors::EnemyController;
using actors::testing::Rig;
using engine::Vec2;
using state::LevelManager;
using state::SoundHandler;

namespace {

// Reads the tint from the renderer itself, so the tank's object must still exist.
engine::Color tintOf(EnemyController& tank) { return tank.object().get<engine::SpriteRenderer>()->tint; }

// A closed box of metal around the field's middle, 14 x 14 units inside.
void metalBox(Rig& r) {
  // Tiles are 2 units wide: centres from -8 to 8 close each side without gaps, and the inner faces
  // lie at 7 and -7.
  for (int i = -4; i <= 4; ++i) {
    r.tile(levels::kMetal, {2.0f * i, 8});
    r.tile(levels::kMetal, {2.0f * i, -8});
    r.tile(levels::kMetal, {8, 2.0f * i});
    r.tile(levels::kMetal, {-8, 2.0f * i});
  }
}

}  // namespace

// Type 2 doubles the battle's speed: the case with speed 3 expects 6, which tells doubling apart
// from adding 2. Type 3 alone takes the fast bullet, and type 4 alone starts with hits to spare.
TEST(EnemyTank, EachTypeTakesItsSpeedBulletAndHits) {
  struct Case {
    int type;
    int battleSpeed;
    float speed;
    bool fastBullet;
    int hits;
  } cases[] = {{1, 2, 2, false, 0}, {2, 2, 4, false, 0}, {3, 2, 2, true, 0}, {4, 2, 2, false, 3}, {2, 3, 6, false, 0}};
  for (const Case& c : cases) {
    Rig r;
    r.battle->moveSpeed = c.battleSpeed;
    r.battle->shotChance = 37;
    r.battle->step = 0.5f;
    EnemyController& tank = r.enemy({0, 0}, c.type);
    // The type is set after the copy, so the values derived from it are checked only once the tank
    // has had a frame.
    r.step();
    EXPECT_FLOAT_EQ(tank.moveSpeed, c.speed) << "type " << c.type;
    EXPECT_EQ(tank.bullet, c.fastBullet ? tank.bulletFast : tank.bulletSlow) << "type " << c.type;
    EXPECT_EQ(tank.hits, c.hits) << "type " << c.type;
    EXPECT_EQ(tank.shotChance, 37);
    EXPECT_FLOAT_EQ(tank.step, 0.5f);
  }
}

TEST(EnemyTank, TheArmouredTypeTakesFourHitsThroughItsTints) {
  Rig r;
  EnemyController& tank = r.enemy({0, 0}, 4);
  // The reference turns false once the tank is removed, so its death can be checked without
  // touching `tank`.
  engine::ObjectRef hull(&tank.object());
  r.step();
  const engine::Color tints[] = {
      {255, 255, 185, 255}, {200, 255, 200, 255}, {255, 225, 255, 255}, {255, 255, 255, 255}};
  for (int hit = 0; hit < 3; ++hit) {
    EXPECT_EQ(tintOf(tank), tints[hit]) << "before hit " << hit + 1;
    // The rig's clips last ten seconds, so without this the sound of the previous hit would still
    // be playing and satisfy the check below.
    Rig::silence();
    tank.Hit();
    r.step();
    EXPECT_TRUE(Rig::playing(SoundHandler::typeFourHit));
    EXPECT_EQ(tank.hits, 2 - hit);
  }
  EXPECT_EQ(tintOf(tank), tints[3]);
  // Absorbed hits pay nothing; the kill pays 100 times the type, here 400.
  EXPECT_EQ(LevelManager::score, 0);
  tank.Hit();
  r.step();
  EXPECT_FALSE(hull);
  EXPECT_EQ(LevelManager::score, 400);
  EXPECT_EQ(LevelManager::TanksKills, 1);
  EXPECT_EQ(LevelManager::TanksKillsOnWave, 1);
  EXPECT_TRUE(Rig::playing(SoundHandler::enemyBang));
}

TEST(EnemyTank, ABonusTankDropsItsPickupAtTheFirstHit) {
  for (int type = 1; type <= 4; ++type) {
    Rig r;
    // With vibration on, the count below can show that one kill vibrates once.
    state::GameManager::VibrateOption = 1;
    EnemyController& tank = r.enemy({0, 0}, type, true);
    engine::ObjectRef hull(&tank.object());
    r.step();
    tank.Hit();
    r.step();
    EXPECT_EQ(r.battle->spawnPowerupCalls, 1) << "type " << type;
    // Types 1 to 3 start with 0 hits to spare, so the bonus hit also kills them; type 3, for
    // example, scores 300.
    if (type < 4) {
      EXPECT_FALSE(hull) << "type " << type << " dies from the same hit";
      EXPECT_EQ(LevelManager::score, type * 100);
      EXPECT_EQ(r.h.engine().vibration().count(), 1);
      // `tank` no longer exists here, and the checks below read it.
      continue;
    }
    ASSERT_TRUE(hull);
    EXPECT_FALSE(tank.gotPowerup);
    // The bonus does not absorb the hit: the count still goes from 3 to 2.
    EXPECT_EQ(tank.hits, 2);
    EXPECT_EQ(tintOf(tank), (engine::Color{200, 255, 200, 255})) << "greenish from the next frame on";
    tank.Hit();
    r.step();
    EXPECT_EQ(r.battle->spawnPowerupCalls, 1) << "only the first hit drops one";
  }
}

// Green moves by 10 a frame and is clamped at both ends. From 255, 25 steps reach 5 and the 26th
// stops at 0; going up, 25 steps reach 250 and the 26th stops at 255.
TEST(EnemyTank, TheBonusBlinkFadesTheGreenAndTakesFiftyTwoFrames) {
  Rig r;
  EnemyController& tank = r.enemy({0, 0}, 1, true);
  r.step();
  EXPECT_EQ(tintOf(tank), (engine::Color{255, 245, 255, 255}));
  r.step(25);
  EXPECT_EQ(tintOf(tank).g, 0) << "26 steps down";
  r.step(26);
  EXPECT_EQ(tintOf(tank).g, 255) << "26 steps up";
  r.step();
  EXPECT_EQ(tintOf(tank).g, 245) << "and down again";
}

TEST(EnemyTank, TurnChanceDecidesTurnsAndEveryTurnSnaps) {
  for (int chance : {0, 100}) {
    Rig r;
    // With no driving, only a snap can change the position: x goes from 0.6 to 1 and y from 0.4 to
    // 0.
    r.battle->moveSpeed = 0;
    r.battle->step = 0.1f;
    EnemyController& tank = r.enemy({0.6f, 0.4f}, 1, false, 180);
    tank.turnChance = chance;
    r.step(60);
    const engine::Vec3 p = tank.object().position();
    if (chance == 0) {
      EXPECT_FLOAT_EQ(p.x, 0.6f) << "never turned, never snapped";
      EXPECT_FLOAT_EQ(tank.object().angle(), 180);
    } else {
      EXPECT_FLOAT_EQ(p.x, 1) << "snapped at its turns, even to the same direction";
      EXPECT_FLOAT_EQ(p.y, 0);
    }
  }
}

TEST(EnemyTank, AtAWallItTurnsOnEveryFrameUntilTheDrawnWayIsFree) {
  Rig r;
  r.battle->step = 100;  // no random decisions after the first
  r.tile(levels::kMetal, {0, -4});
  EnemyController& tank = r.enemy({0, -1.9f}, 1, false, 180);
  // This rules out random turns, so a new direction can only come from the wall.
  tank.turnChance = 0;
  r.step(30);
  EXPECT_NE(tank.direction, 2) << "it turned away from the wall below it";
  EXPECT_FALSE(tank.obsticle);
}

TEST(EnemyTank, NoTankStaysStuckInABoxOfWalls) {
  // Tanks in every corner and along the walls of a closed box, facing a wall or away from it,
  // one half against a brick edge that its sensor cannot see: each gets away from its start.
  Rig r;
  metalBox(r);
  r.tile(levels::kBrickLeft, {2, 0});
  const Vec2 starts[] = {{-6, -6}, {6, 6}, {-6, 6}, {6, -6}, {0, -6}, {1, 0}, {-1, 2}};
  std::vector<engine::ObjectRef> tanks;
  for (int i = 0; i < static_cast<int>(std::size(starts)); ++i) {
    // Types cycle through 1 to 4, and the angle alternates between 0 and 180 from one start to the
    // next.
    r.enemy(starts[i], 1 + i % 4, false, 180.0f * (i % 2));  // the template's turn chance
    // The newest root object is the tank just copied.
    tanks.emplace_back(r.world().roots().back());
  }
  std::vector<float> farthest(tanks.size(), 0);
  // Thirty seconds at 60 frames a second.
  for (int frame = 0; frame < 60 * 30; ++frame) {
    r.step();
    for (std::size_t i = 0; i < tanks.size(); ++i) {
      const engine::Vec3 p = tanks[i]->position();
      // The greatest distance is kept because a tank may have wandered back to its start by the
      // last frame.
      farthest[i] = std::max(farthest[i], std::hypot(p.x - starts[i].x, p.y - starts[i].y));
    }
  }
  for (std::size_t i = 0; i < tanks.size(); ++i) EXPECT_GT(farthest[i], 4.0f) << "tank " << i;
}

TEST(EnemyTank, BrickThatStopsOnlyTheEdgeOfItsBodyIsShotFromThatSide) {
  // Brick pieces ahead at one side of its line, none in front of its centre: the side probe
  // sees them and the shot flies half a unit to that side, where it hits them. With the
  // sensor's spread at 0 the tank sees nothing and fires nothing at them.
  for (const float side : {-1.0f, 1.0f}) {
    for (const bool spread : {true, false}) {
      Rig r;
      r.battle->shotChance = 100;
      r.battle->step = 100;  // one decision, on the first frame
      for (const float y : {-1.25f, -1.75f}) r.piece("brick", {0.75f * side, y}).setLayer(levels::kLayerWall);
      EnemyController& tank = r.enemy({0, 0}, 1, false, 180);  // facing down
      tank.turnChance = 0;
      if (!spread) tank.sensorSpread = 0;
      r.step(2);
      const std::vector<actors::ProjectileEnemy*> bullets = r.world().findComponents<actors::ProjectileEnemy>();
      int beside = 0;
      for (const actors::ProjectileEnemy* b : bullets)
        if (std::fabs(b->object().position().x - 0.5f * side) < 1e-3f) ++beside;
      EXPECT_EQ(beside, spread ? 1 : 0) << "side " << side << (spread ? "" : ", no spread");
    }
  }
}

TEST(EnemyTank, TanksShutInAtAnEntryBehindHalfBrickShootTheirWayOut) {
  // The top-right corner of a generated field (seed 3, after a restart) where three tanks once
  // stayed for 84,746 frames: the entry cell, the one below it and an ice cell to its left,
  // closed by water above and below and, on the left, by the top half of a brick tile. Its
  // lower row they shot away along their line; the upper row stopped the top edge of their
  // bodies, where neither their sensor nor their shots reached, and the one line that reaches
  // it runs over water from the entry column.
  Rig r;
  r.world().copy(levels::makeBorderTemplate(), {0, 0, 0}, 0);
  const std::pair<levels::TileCode, Vec2> corner[] = {
      {levels::kBrick, {10, 12}},   {levels::kBrickRight, {12, 12}}, {levels::kWater, {14, 12}},
      {levels::kMetalTop, {8, 10}}, {levels::kBush, {10, 10}},       {levels::kBrickTop, {12, 10}},
      {levels::kIce, {14, 10}},     {levels::kBrickRight, {10, 8}},  {levels::kBrickRight, {12, 8}},
      {levels::kWater, {14, 8}},    {levels::kWater, {16, 8}}};
  for (const auto& [code, at] : corner) r.tile(code, at);
  r.battle->shotChance = 30;  // the battle's own settings
  r.battle->step = 1;
  const struct {
    Vec2 at;
    float angle;
  } parked[] = {{{16, 12}, 180}, {{16, 10}, 90}, {{14, 10}, 270}};
  std::vector<engine::ObjectRef> tanks;
  for (const auto& p : parked) tanks.emplace_back(&r.enemy(p.at, 1, false, p.angle).object());
  int out = 0;  // tanks that got past the brick, out of the corner
  std::vector<bool> left(tanks.size(), false);
  for (int frame = 0; frame < 60 * 120 && out < 3; ++frame) {
    r.step();
    for (std::size_t i = 0; i < tanks.size(); ++i) {
      if (left[i] || tanks[i]->position().x > 10.5f) continue;
      left[i] = true;
      ++out;
    }
  }
  EXPECT_EQ(out, 3) << "tanks out of the corner within two minutes";
}

TEST(EnemyTank, ElevenEnemyBulletsAtOnceStopEveryTank) {
  Rig r;
  r.battle->shotChance = 100;
  // A decision falls due about every 3 frames, so 60 frames offer far more than 11 chances to fire
  // and the limit alone holds the count.
  r.battle->step = 0.05f;
  r.battle->moveSpeed = 0;
  EnemyController& tank = r.enemy({0, 0}, 1, false, 180);
  tank.turnChance = 0;
  r.step(60);
  EXPECT_EQ(r.enemyBullets(), 11);
  r.world().findComponents<actors::ProjectileEnemy>().front()->object().remove();
  r.step();
  EXPECT_EQ(r.enemyBullets(), 10);
  // Six frames span about two decision intervals; with 10 bullets in flight the tank may fire
  // again, with 11 it may not.
  r.step(6);
  EXPECT_EQ(r.enemyBullets(), 11) << "the next decision fires again";
}

TEST(EnemyTank, AParalysedTankNeitherDecidesNorMovesButStillBlinks) {
  Rig r;
  r.battle->step = 0.05f;
  EnemyController& tank = r.enemy({0, 0}, 1, true, 180);
  tank.turnChance = 100;
  // The first frame sets the tank up and starts the blink before its state is recorded.
  r.step();
  tank.Paralyse();
  tank.Stop();
  const engine::Vec3 at = tank.object().position();
  const float counter = tank.stepCounter;
  const std::uint8_t green = tintOf(tank).g;
  // Ends two frames before the paralysis runs out, so the tank must still be exactly where it was.
  r.step(static_cast<int>(tank.paralyseTime * 60) - 2);
  EXPECT_EQ(tank.object().position(), at);
  // An unchanged counter shows that the decision timer is paused too, not just the driving.
  EXPECT_EQ(tank.stepCounter, counter);
  EXPECT_NE(tintOf(tank).g, green);
  r.step(30);
  EXPECT_NE(tank.object().position(), at) << "moves again once the counter runs out";
}

TEST(EnemyTank, ATankDiesOnceHoweverOftenItIsKilledInAFrame) {
  // Two bullets in one step, or a bomb in the frame of a kill: one kill, one score.
  Rig r;
  EnemyController& tank = r.enemy({0, 0}, 2);
  r.step();
  // No frame runs between the three calls, so each reaches the same tank; only the first may
  // count, giving 2 x 100 points and a single explosion.
  tank.Hit();
  tank.Hit();
  tank.Kill();
  r.step();
  EXPECT_EQ(LevelManager::TanksKills, 1);
  EXPECT_EQ(LevelManager::TanksKillsOnWave, 1);
  EXPECT_EQ(LevelManager::score, 200);
  EXPECT_EQ(r.count("ExplosionBig"), 1);
}
