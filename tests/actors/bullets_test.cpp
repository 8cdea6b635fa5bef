// Bullets and their hit rules, through the real engine: what each tag does to a player's and an
// enemy's bullet, heavy bullets, bullets shooting each other down, the fastest bullets against
// the thinnest pieces, and the enemy's line of sight.
#include <gtest/gtest.h>

#include <functional>

#include "actor_rig.h"

using actors::EnemyController;
using actors::PlayerController;
using actors::testing::Rig;
using engine::Vec2;
using state::SoundHandler;

namespace {

// The player's bullet template, from a tank parked far off the action.
engine::TemplateRef playerBulletOf(Rig& r, int stars) {
  PlayerController& tank = r.player({-40, -40}, stars);
  tank.object().setAngle(180);  // whatever it might fire goes away from the field
  return tank.bullet;
}

engine::Object& fire(Rig& r, const engine::TemplateRef& bullet, Vec2 at, float angle = 0) {
  return r.world().copy(bullet, {at.x, at.y, 0}, angle);
}

}  // namespace

TEST(PlayerBullet, EachTagTouchedHasItsEffect) {
  struct Case {
    const char* what;
    int stars;
    std::function<void(Rig&)> place;  // something ahead of a bullet fired up from the origin
    const char* survivor;             // objects of this name that should remain ...
    int survivors;                    // ... and how many
    bool bulletFliesOn;
    const SoundHandler::Channel* sound;
    int gameOvers;
  } cases[] = {
      // clang-format off
      {"border", 0, [](Rig& r) { r.world().copy(levels::makeBorderTemplate(), {0, 0, 0}, 0); }, "BorderWall", 4,
       false, &SoundHandler::borderHit, 0},
      {"one brick piece", 0, [](Rig& r) { r.tile(levels::kBrick, {0.25f, 2}); }, "BrickPiece", 15, false,
       &SoundHandler::wallHit, 0},
      {"heavy: the piece's group", 3, [](Rig& r) { r.tile(levels::kBrick, {0.5f, 2}); }, "BrickPiece", 12, false,
       &SoundHandler::wallHit, 0},
      {"heavy: a piece straight under a working object goes alone", 3,
       [](Rig& r) {
         engine::Object& holder = r.world().create("Holder");
         holder.setPosition(engine::Vec3{0, 2, 0});
         holder.add<engine::RigidBody>(engine::RigidBody::Settings{engine::RigidBody::Kind::Static});
         for (float x : {-0.25f, 0.25f}) {
           engine::Object& piece = r.world().create("LonePiece", &holder);
           piece.setTag("brick");
           piece.setLocalPosition({x + 0.5f, 0, 0});
           piece.add<engine::BoxCollider>(Vec2{0.5f, 0.5f});
         }
       },
       "Holder", 1, false, &SoundHandler::wallHit, 0},
      {"metal stops an ordinary bullet", 0, [](Rig& r) { r.tile(levels::kMetal, {0.5f, 2}); }, "MetalPiece", 4,
       false, &SoundHandler::borderHit, 0},
      {"heavy: the metal piece", 3, [](Rig& r) { r.tile(levels::kMetal, {0.5f, 2}); }, "MetalPiece", 3, false,
       &SoundHandler::wallHit, 0},
      {"an enemy tank", 0, [](Rig& r) { r.enemy({0, 3}); }, "Enemy", 0, false, &SoundHandler::enemyBang, 0},
      {"the base", 0, [](Rig& r) { r.piece("Finish", {0, 2}, 2); }, "FinishPiece", 1, false, nullptr, 1},
      {"water lets it through", 0, [](Rig& r) { r.tile(levels::kWater, {0, 2}); }, "Water", 1, true, nullptr, 0},
      {"its own tank lets it through", 0, [](Rig& r) { r.player({0, 3}); }, "Player", 2, true, nullptr, 0},
      // clang-format on
  };
  for (const Case& c : cases) {
    Rig r;
    const engine::TemplateRef bullet = playerBulletOf(r, c.stars);
    c.place(r);
    r.step();
    Rig::silence();
    fire(r, bullet, {0, 0});
    r.step(120);  // time to reach the border above the field
    EXPECT_EQ(r.count(c.survivor), c.survivors) << c.what;
    EXPECT_EQ(r.playerBullets(), c.bulletFliesOn ? 1 : 0) << c.what;
    if (c.sound) {
      EXPECT_TRUE(Rig::playing(*c.sound)) << c.what;
    }
    EXPECT_FALSE(c.sound != &SoundHandler::borderHit && Rig::playing(SoundHandler::borderHit)) << c.what;
    EXPECT_EQ(r.battle->gameOverCalls, c.gameOvers) << c.what;
  }
}

TEST(PlayerBullet, TwoPiecesTouchedInOneStepBothGoAndOneExplosionIsLeft) {
  Rig r;
  const engine::TemplateRef bullet = playerBulletOf(r, 0);
  r.tile(levels::kBrick, {0, 2});  // the bullet flies up the seam between two piece columns
  r.step();
  fire(r, bullet, {0, 0});
  int explosions = 0;
  for (int i = 0; i < 30; ++i) {
    r.step();
    explosions = std::max(explosions, r.count("ExplosionSmall"));
  }
  EXPECT_EQ(r.count("BrickPiece"), 14);
  EXPECT_EQ(explosions, 1);
}

TEST(PlayerBullet, MeetingAnEnemyBulletBothVanishWithoutExplosionOrSound) {
  Rig r;
  const engine::TemplateRef mine = playerBulletOf(r, 0);
  EnemyController& tank = r.enemy({-30, 30});
  r.step();
  Rig::silence();
  fire(r, mine, {0, 0}, 0);
  fire(r, tank.bulletSlow, {0, 4}, 180);
  r.step(30);
  EXPECT_EQ(r.playerBullets(), 0);
  EXPECT_EQ(r.enemyBullets(), 0);
  EXPECT_EQ(r.count("ExplosionSmall"), 0);
  EXPECT_FALSE(Rig::playing(SoundHandler::borderHit));
  EXPECT_FALSE(Rig::playing(SoundHandler::wallHit));
}

TEST(PlayerBullet, TheFastestBulletsNeverStepOverAPieceOrEachOther) {
  // A star-level bullet (twice the template's speed) against one brick piece, and head-on against
  // the fast enemy bullet, from start offsets spread over a whole physics step.
  for (int k = 0; k < 24; ++k) {
    const float offset = k * 0.015f;
    {
      Rig r;
      const engine::TemplateRef bullet = playerBulletOf(r, 1);
      r.piece("brick", {0, 4});
      r.step();
      fire(r, bullet, {0, offset});
      r.step(30);
      EXPECT_EQ(r.count("brickPiece"), 0) << "offset " << offset;
    }
    {
      Rig r;
      const engine::TemplateRef mine = playerBulletOf(r, 1);
      EnemyController& tank = r.enemy({-30, 30});
      r.step();
      fire(r, mine, {0, offset}, 0);
      fire(r, tank.bulletFast, {0, 6}, 180);
      r.step(30);
      EXPECT_EQ(r.playerBullets() + r.enemyBullets(), 0) << "offset " << offset;
    }
  }
}

TEST(EnemyBullet, EachTagTouchedHasItsEffect) {
  struct Case {
    const char* what;
    std::function<void(Rig&)> place;
    const char* survivor;
    int survivors;
    bool bulletFliesOn;
  } cases[] = {
      // clang-format off
      {"border: gone, no sound", [](Rig& r) { r.world().copy(levels::makeBorderTemplate(), {0, 0, 0}, 0); },
       "BorderWall", 4, false},
      {"brick: the piece", [](Rig& r) { r.tile(levels::kBrick, {0.25f, 2}); }, "BrickPiece", 15, false},
      {"metal stays", [](Rig& r) { r.tile(levels::kMetal, {0.5f, 2}); }, "MetalPiece", 4, false},
      {"enemy tanks let it through", [](Rig& r) { r.enemy({0, 3}, 1, false, 0); }, "Enemy", 2, true},
      {"other enemy bullets let it through", [](Rig& r) { r.piece("EnemyBullet", {0, 2}); }, "EnemyBulletPiece", 1,
       true},
      // clang-format on
  };
  for (const Case& c : cases) {
    Rig r;
    EnemyController& shooter = r.enemy({-30, 30});
    c.place(r);
    r.step();
    Rig::silence();
    fire(r, shooter.bulletSlow, {0, 0});
    r.step(120);  // time to reach the border above the field
    EXPECT_EQ(r.count(c.survivor), c.survivors) << c.what;
    EXPECT_EQ(r.enemyBullets(), c.bulletFliesOn ? 1 : 0) << c.what;
    EXPECT_FALSE(Rig::playing(SoundHandler::borderHit) || Rig::playing(SoundHandler::wallHit)) << c.what;
  }
}

TEST(EnemyBullet, ThePlayerTankDiesDropsItsStarsOrAbsorbsTheHit) {
  struct Case {
    int stars;
    bool invincible;
    bool tankSurvives;
    int starsAfter;
    const SoundHandler::Channel* sound;
  } cases[] = {
      {0, false, false, 0, &SoundHandler::playerBang},
      {2, false, false, 0, &SoundHandler::playerBang},
      {3, false, true, 0, &SoundHandler::typeFourHit},
      {0, true, true, 0, nullptr},
      {3, true, true, 3, nullptr},
  };
  for (const Case& c : cases) {
    Rig r;
    EnemyController& shooter = r.enemy({-30, 30});
    PlayerController& tank = r.player({0, 3}, c.stars);
    if (!c.invincible) tank.invincibilityTime = 0;
    engine::ObjectRef hull(&tank.object());
    r.step();
    Rig::silence();
    fire(r, shooter.bulletSlow, {0, 0});
    r.step(30);
    EXPECT_EQ(static_cast<bool>(hull), c.tankSurvives) << "stars " << c.stars << " invincible " << c.invincible;
    if (hull) {
      EXPECT_EQ(tank.stars, c.starsAfter) << "stars " << c.stars;
    }
    EXPECT_EQ(r.enemyBullets(), 0) << "the bullet always goes";
    EXPECT_EQ(r.count("ExplosionPlayer"), c.tankSurvives ? 0 : 1) << "stars " << c.stars << ": its own blast";
    EXPECT_EQ(r.count("ExplosionBig"), 0) << "not an enemy's";
    if (c.sound) {
      EXPECT_TRUE(Rig::playing(*c.sound)) << "stars " << c.stars;
    }
    EXPECT_FALSE(!c.sound && (Rig::playing(SoundHandler::playerBang) || Rig::playing(SoundHandler::typeFourHit)));
  }
}

TEST(EnemyBullet, TheBaseFallsOnlyWhileTheBattleRuns) {
  for (bool over : {false, true}) {
    Rig r;
    EnemyController& shooter = r.enemy({-30, 30});
    r.piece("Finish", {0, 3}, 2);
    r.step();
    r.battle->gameOver = over;
    fire(r, shooter.bulletSlow, {0, 0});
    r.step(30);
    EXPECT_EQ(r.battle->gameOverCalls, over ? 0 : 1);
    EXPECT_EQ(r.enemyBullets(), over ? 1 : 0) << "after the end it flies on";
  }
}

TEST(Booster, ThePlayerOrTheBaseInSightMakesTheTankFireAtEveryDecision) {
  struct Case {
    const char* what;
    std::function<void(Rig&)> place;
    bool maxShooting;
  } cases[] = {
      // clang-format off
      {"player ahead", [](Rig& r) { r.player({0, -10}); }, true},
      {"base ahead", [](Rig& r) { r.piece("Finish", {0, -12}, 2); }, true},
      {"player behind", [](Rig& r) { r.player({0, 10}); }, false},
      {"a wall ahead", [](Rig& r) { r.tile(levels::kBrick, {0, -6}); }, false},
      // clang-format on
  };
  for (const Case& c : cases) {
    Rig r;
    r.battle->moveSpeed = 0;
    EnemyController& tank = r.enemy({0, 0}, 1, false, 180);  // faces down
    tank.turnChance = 0;
    c.place(r);
    r.step(5);
    EXPECT_EQ(tank.maxShooting, c.maxShooting) << c.what;
    if (c.maxShooting) {
      EXPECT_EQ(tank.shotChance, 100) << c.what;
    }
  }
}

// A tank is protected from the moment it appears: the physics step of its first frame comes
// before its first frame update, and a bullet crossing the start point then must not destroy it.
TEST(EnemyBullet, ATankJustPlacedIsAlreadyProtected) {
  for (const bool protectedAtStart : {true, false}) {
    scenes::BattleTuning tuning;
    if (!protectedAtStart) tuning.invincibilityTime = 0;  // a tank template without protection
    Rig r(tuning);
    EnemyController& shooter = r.enemy({-30, 30});
    r.step();
    PlayerController& tank = r.player({0, 0});
    engine::ObjectRef hull(&tank.object());
    fire(r, shooter.bulletSlow, {0, 0});  // already over the tank
    r.step(2);
    EXPECT_EQ(static_cast<bool>(hull), protectedAtStart) << "invincibility time " << tank.invincibilityTime;
    EXPECT_EQ(r.enemyBullets(), 0) << "the bullet goes either way";
  }
}
