// The player's tank driven through the real engine: facing, snapping, speed, ice, obstacles,
// the bullet limit of each star level, invincibility and its engine sound.
#include <gtest/gtest.h>

#include <cmath>
#include <set>

#include "actor_rig.h"
#include "actors/ui_input.h"
#include "engine/engine.h"
#include "engine/platform/sprite_renderer.h"

using actors::PlayerController;
using actors::UI_Input;
using actors::testing::Rig;
using engine::Vec2;

namespace {

engine::Input& in(Rig& r) { return r.h.engine().input(); }
Vec2 velocity(PlayerController& tank) { return tank.object().body()->velocity(); }

// Removes every player bullet in its frame, before the tank's own frame: the tank then sees
// bullets that are gone at the end of the frame but still exist.
class BulletSweeper : public engine::Component {
 public:
  // Off at first, so a test can let its bullets gather before the sweep begins.
  bool active = false;
  // The test that uses this creates the sweeper ahead of the tank. Keep that order: the case is
  // about bullets marked for removal earlier in the tank's own frame.
  void onFrame() override {
    if (!active) return;
    for (auto* b : engine().world().findComponents<actors::ProjectilePlayer>()) b->object().remove();
  }
};

}  // namespace

// Together the cases rank the keys right, down, up, left, the strongest first: up with left faces
// up (8), up with down faces down (2), and right wins over all. Angles run counterclockwise from
// up, so left is 90 and right is 270.
TEST(PlayerTank, HeldDirectionsFaceByTheirPriority) {
  struct Case {
    // A set hands the keys over in alphabetical order, so {"up", "left"} presses left first: the
    // result cannot come from the order in the list. It must not be empty, as the failure message
    // reads its first key.
    std::set<std::string> keys;
    int direction;
    float angle;
  } cases[] = {
      {{"left"}, 4, 90},
      {{"up"}, 8, 0},
      {{"down"}, 2, 180},
      {{"right"}, 6, 270},
      {{"left", "right"}, 6, 270},
      {{"up", "left"}, 8, 0},
      {{"up", "down"}, 2, 180},
      {{"down", "right"}, 6, 270},
      {{"left", "up", "down", "right"}, 6, 270},
  };
  for (const Case& c : cases) {
    // A new rig for each case, so that no key stays held from the case before.
    Rig r;
    PlayerController& tank = r.player({0, 0});
    r.step();
    for (const std::string& k : c.keys) in(r).keyDown(k);
    r.step();
    EXPECT_EQ(tank.direction, c.direction) << c.keys.size() << " keys, first " << *c.keys.begin();
    EXPECT_FLOAT_EQ(tank.object().angle(), c.angle);
  }
}

TEST(PlayerTank, ThePadFlagsAndTheAxesDriveLikeTheArrows) {
  Rig r;
  PlayerController& tank = r.player({0, 0});
  r.step();
  UI_Input::MoveUp = 1;
  UI_Input::MoveRight = 1;
  r.step();
  EXPECT_EQ(tank.direction, 6) << "two fingers on up and right face right";
  // Both flags must be cleared before the key is tried: right outranks left, so a MoveRight still
  // at 1 would keep the tank at 6.
  UI_Input::MoveUp = UI_Input::MoveRight = 0;
  in(r).keyDown("a");  // W A S D feed the "Horizontal" axis
  r.step();
  EXPECT_EQ(tank.direction, 4);
  EXPECT_TRUE(tank.left);
}

// Both coordinates snap, also the one along the new way. Ties go to the even number: 3.5 becomes
// 4, but 2.5 becomes 2 and -2.5 becomes -2, where rounding away from zero would give 3 and -3.
TEST(PlayerTank, SnapsToWholeUnitsHalvesToEvenOnlyWhenTheDirectionChanges) {
  struct Case {
    Vec2 start;
    const char* key;
    Vec2 expected;
  } cases[] = {
      {{3.5f, -2.5f}, "right", {4, -2}},
      {{2.5f, 7.2f}, "right", {2, 7}},
      {{-2.5f, -3.5f}, "left", {-2, -4}},
      {{3.5f, -2.5f}, "up", {3.5f, -2.5f}},  // up is the direction it already has
  };
  for (const Case& c : cases) {
    Rig r;
    PlayerController& tank = r.player(c.start);
    r.step();
    in(r).keyDown(c.key);
    // One frame only: the first push has not yet gone through a physics step, so the position
    // shows the snap and no travel.
    r.step();
    const engine::Vec3 p = tank.object().position();
    EXPECT_FLOAT_EQ(p.x, c.expected.x) << c.start.x << "," << c.start.y << " " << c.key;
    EXPECT_FLOAT_EQ(p.y, c.expected.y) << c.start.x << "," << c.start.y << " " << c.key;
  }
}

TEST(PlayerTank, SpeedComesFromTheStoredUpgradeAndTheImpulseIsOncePerFrame) {
  // The rows lie on 1 + 0.2 * level: level 1 gives 1.2, level 5 gives 2.0 and level 10 gives 3.0.
  for (auto [level, limit] : {std::pair{1, 1.2f}, {5, 2.0f}, {10, 3.0f}}) {
    Rig r;
    PlayerController& tank = r.player({0, 0}, 0, level);
    r.step();
    EXPECT_FLOAT_EQ(tank.moveSpeed, limit);
    in(r).keyDown("up");
    r.step();
    // The impulse is as large as the speed limit; divided by the mass it is the change in
    // velocity.
    const float oneImpulse = limit / r.tuning.tankMass;
    EXPECT_NEAR(velocity(tank).y, oneImpulse, 1e-4f) << "the frame's impulse, no physics step since";
    r.h.step(1, 0.1f);  // five physics steps in one frame: still one impulse
    // Drag wears down the first impulse while the second is added, so the speed lies between one
    // and two impulses. A push on each of the five physics steps would go past two.
    EXPECT_LT(velocity(tank).y, 2 * oneImpulse + 1e-4f);
    EXPECT_GT(velocity(tank).y, oneImpulse);
    r.step(60);
    EXPECT_GT(velocity(tank).y, limit) << "up to speed, and a little above";
    // The tank is pushed on until it passes the limit, so it settles somewhat above it: with a
    // limit of 2.0, between 2.0 and 2.6.
    EXPECT_LT(velocity(tank).y, limit * 1.3f);
    EXPECT_FLOAT_EQ(velocity(tank).x, 0);
  }
}

TEST(PlayerTank, StopsAtOnceOffIceAndSlidesOnIce) {
  for (bool ice : {false, true}) {
    Rig r;
    // Tile centres from y = -4 to y = 16, two units apart, so the ice lasts for the whole drive
    // and the slide after it.
    if (ice)
      for (int row = -2; row <= 8; ++row) r.tile(levels::kIce, {0, 2.0f * row});
    PlayerController& tank = r.player({0, 0});
    in(r).keyDown("up");
    r.step(30);
    // Must hold before the release is judged: a tank that never moved would also have speed 0
    // afterwards.
    ASSERT_GT(velocity(tank).y, 1.0f);
    in(r).keyUp("up");
    r.step();
    EXPECT_EQ(tank.onIce, ice);
    if (!ice) {
      EXPECT_EQ(velocity(tank).y, 0) << "released off ice: stops at once";
      continue;
    }
    // Taken after the release frame, so the next check compares sliding with sliding and not with
    // driving.
    const float sliding = velocity(tank).y;
    EXPECT_GT(sliding, 1.0f) << "released on ice: keeps its speed";
    r.step(10);
    EXPECT_LT(velocity(tank).y, sliding) << "slowed by the body's drag";
    EXPECT_GT(velocity(tank).y, 0);
    in(r).keyDown("right");  // turning on ice: the slide across the new direction stops
    r.step();
    EXPECT_EQ(velocity(tank).y, 0);
  }
}

TEST(PlayerTank, AnObstacleAheadStopsItAndTurningAwayFreesIt) {
  Rig r;
  r.tile(levels::kMetal, {0, 4});  // its lower edge at y = 3
  PlayerController& tank = r.player({0, 0});
  in(r).keyDown("up");
  r.step(120);
  EXPECT_TRUE(tank.obsticle);
  EXPECT_EQ(velocity(tank).y, 0) << "held direction, yet stopped";
  EXPECT_LT(tank.object().position().y + r.tuning.tankRadius, 3.0f) << "never into the wall";
  in(r).keyUp("up");
  in(r).keyDown("right");
  // Time for the obstacle check to look the new way and for the tank to gather speed.
  r.step(30);
  EXPECT_FALSE(tank.obsticle);
  EXPECT_GT(velocity(tank).x, 0.5f);
}

TEST(PlayerTank, BulletLimitFollowsTheStarLevelAndCountsBulletsOnTheirWayOut) {
  struct Case {
    int stars;
    int most;  // bullets in flight at once
  } cases[] = {{0, 1}, {1, 1}, {2, 2}, {3, 2}};
  for (const Case& c : cases) {
    Rig r;
    auto& sweeper = r.world().create("Sweeper").add<BulletSweeper>();
    PlayerController& tank = r.player({0, 0}, c.stars);
    r.step();
    UI_Input::Fire = 1;  // the pad's fire button fires on every frame it is held
    // Ten frames with fire held are more than enough to reach the limit of two at one bullet a
    // frame, so the count shows the limit and not the rate.
    r.step(10);
    EXPECT_EQ(r.playerBullets(), c.most) << "stars " << c.stars;
    EXPECT_TRUE(Rig::playing(state::SoundHandler::shot));

    // In the frame the bullets are removed they still count: no new bullet in that frame.
    sweeper.active = true;
    // Had the tank left out the bullets being removed, it would have fired here and the count
    // would be 1.
    r.step();
    EXPECT_EQ(r.playerBullets(), 0) << "stars " << c.stars << ": refused while the old ones still existed";
    sweeper.active = false;
    r.step();
    EXPECT_EQ(r.playerBullets(), 1) << "one bullet a frame";
    r.step();
    // A limit of two fills on this second frame, while a limit of one stays at the single bullet.
    EXPECT_EQ(r.playerBullets(), c.most) << "stars " << c.stars;
    (void)tank;
  }
}

TEST(PlayerTank, TheSpaceKeyFiresOncePerPress) {
  Rig r;
  // Two stars allow two bullets in flight, so the single bullet after five held frames is due to
  // the key and not to the limit.
  r.player({0, 0}, 2);
  r.step();
  in(r).keyDown("space");
  r.step(5);
  EXPECT_EQ(r.playerBullets(), 1) << "held, it fired on its first frame only";
  in(r).keyUp("space");
  // The release gets a frame of its own, so that the tank sees the key up before it goes down
  // again.
  r.step();
  in(r).keyDown("space");
  r.step();
  EXPECT_EQ(r.playerBullets(), 2);
}

TEST(PlayerTank, StarsComeFromTheStoreAndStopAtThree) {
  for (int stored = 1; stored <= 4; ++stored) {
    Rig r;
    PlayerController& tank = r.player({0, 0}, stored - 1);
    EXPECT_EQ(tank.stars, stored - 1);
    // Four more stars would take even a tank without any past three, so each start runs into the
    // cap.
    for (int i = 0; i < 4; ++i) tank.AddStar();
    EXPECT_EQ(tank.stars, 3);
  }
}

TEST(PlayerTank, ANewTankIsInvincibleWithItsForceFieldForItsTime) {
  Rig r;
  PlayerController& tank = r.player({0, 0});
  auto* field = tank.object().findChild("ForceField")->get<engine::SpriteRenderer>();
  r.step();
  EXPECT_TRUE(tank.invincible);
  EXPECT_TRUE(field->visible);
  // Rounded up, with one frame more, so that the counter is below zero and not just at it: a time
  // of 10 seconds would give 601 frames.
  const int frames = static_cast<int>(std::ceil(r.tuning.invincibilityTime * 60)) + 1;
  r.step(frames);
  EXPECT_FALSE(tank.invincible);
  EXPECT_FALSE(field->visible);
  EXPECT_LT(tank.invincibilityCounter, 0) << "it keeps falling";
  // Called with the counter already below zero, which must not keep the tank from being invincible
  // again.
  tank.ToggleInvincibility();
  r.step();
  EXPECT_TRUE(tank.invincible);
  EXPECT_TRUE(field->visible);
}

TEST(PlayerTank, StandsStillAndIgnoresInputWhileTheBattleIsOver) {
  Rig r;
  PlayerController& tank = r.player({0, 0});
  in(r).keyDown("up");
  r.step(20);
  ASSERT_GT(velocity(tank).y, 0);
  r.battle->gameOver = true;
  // Compared for equality after five frames: the time left stands still, it does not merely fall
  // more slowly.
  const float counter = tank.invincibilityCounter;
  UI_Input::Fire = 1;
  in(r).keyDown("left");
  r.step(5);
  EXPECT_EQ(velocity(tank).y, 0);
  EXPECT_EQ(tank.direction, 8);
  EXPECT_EQ(r.playerBullets(), 0);
  EXPECT_EQ(tank.invincibilityCounter, counter);
}

TEST(PlayerTank, EngineSoundFollowsDrivingAndStandingAndStopsAtTheEnd) {
  using state::SoundHandler;
  Rig r;
  r.player({0, 0});
  r.step();
  EXPECT_TRUE(Rig::playing(SoundHandler::stop));
  EXPECT_FALSE(Rig::playing(SoundHandler::move));
  EXPECT_FLOAT_EQ(SoundHandler::stop->volume(), 0.9f);
  in(r).keyDown("up");
  r.step();
  EXPECT_TRUE(Rig::playing(SoundHandler::move));
  EXPECT_FALSE(Rig::playing(SoundHandler::stop));
  // The battle ends here through the global flag, not through the rig's battle as in the test
  // above. The up key is still held, so the driving sound stops because of the flag.
  state::LevelManager::gameOverPub = true;
  r.step();
  EXPECT_FALSE(Rig::playing(SoundHandler::move));
  EXPECT_FALSE(Rig::playing(SoundHandler::stop));
}
