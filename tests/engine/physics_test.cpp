// Bodies, impulses, drag, trigger contacts with tags and layers, overlap tests.
#include <gtest/gtest.h>

#include <span>

#include "engine/world/physics_components.h"
#include "harness/harness.h"
#include "probe.h"

using engine::BoxCollider;
using engine::CircleCollider;
using engine::RigidBody;
using testing_support::Harness;

namespace {

constexpr int kWallLayer = 8;
constexpr int kIceLayer = 9;
constexpr int kBulletLayer = 10;

// Builds a solid box without a RigidBody. The position is its centre, so a size of 2 at x = 0
// reaches from -1 to 1.
engine::Object& wall(Harness& h, const std::string& name, engine::Vec2 at, engine::Vec2 size, int layer = kWallLayer,
                     const std::string& tag = "brick") {
  auto& o = h.world().create(name);
  o.setTag(tag);
  o.setLayer(layer);
  o.setPosition(at);
  o.add<BoxCollider>(size);
  return o;
}

// Builds a trigger circle that flies without drag. With mass 1 the impulse equals the speed, so 10
// means 10 units a second. At angle 0 it flies towards positive y, which is why the tests place
// their pieces above it.
engine::Object& bullet(Harness& h, Journal& j, engine::Vec2 at, float angle, float speed) {
  auto& o = h.world().create("bullet");
  o.setLayer(kBulletLayer);
  o.setPosition(at);
  o.setAngle(angle);
  auto& rb = o.add<RigidBody>(RigidBody::Settings{RigidBody::Kind::Dynamic, 1.0f, 0.0f, true});
  o.add<CircleCollider>(0.1f, true);
  o.add<Probe>(j, "bullet");
  // Comes after setAngle, because the impulse takes its direction from the way the object faces at
  // this moment.
  rb.addImpulseAlongFacing(speed);
  return o;
}

}  // namespace

TEST(Physics, ImpulseAlongFacingMovesTheObjectAndDragSlowsIt) {
  Harness h(false);
  auto& tank = h.world().create("tank");
  tank.setAngle(90);  // facing left
  auto& rb = tank.add<RigidBody>(RigidBody::Settings{RigidBody::Kind::Dynamic, 2.0f, 0.0f, true});
  tank.add<CircleCollider>(0.5f);
  rb.addImpulseAlongFacing(4.0f);  // 4 / mass 2 = 2 units a second
  EXPECT_NEAR(rb.velocity().x, -2.0f, 1e-4);
  EXPECT_NEAR(rb.velocity().y, 0.0f, 1e-4);
  h.step(50, 0.02f);  // one second
  EXPECT_NEAR(tank.position().x, -2.0f, 1e-3);

  auto& sliding = h.world().create("slider");
  // Drag of 2 and no further push. The checks below only require the speed to drop without
  // stopping or turning round, not an exact curve.
  auto& srb = sliding.add<RigidBody>(RigidBody::Settings{RigidBody::Kind::Dynamic, 1.0f, 2.0f, true});
  sliding.add<CircleCollider>(0.5f);
  srb.setVelocity({0, 3});
  h.step(10, 0.02f);
  EXPECT_LT(srb.velocity().y, 3.0f);
  EXPECT_GT(srb.velocity().y, 0.0f);
}

TEST(Physics, MovingAnObjectByCodeMovesItsBodyAtOnce) {
  Harness h(false);
  auto& tank = h.world().create("tank");
  tank.setLayer(kWallLayer);
  tank.add<RigidBody>();
  tank.add<CircleCollider>(0.5f);
  tank.setPosition(engine::Vec2{5, 5});
  // There is no h.step() before these queries, so they pass only if setPosition has already moved
  // the body: found at the new place, gone from the old one.
  EXPECT_NE(h.engine().physics().overlapCircle({5, 5}, 0.1f, engine::layerBit(kWallLayer)), nullptr);
  EXPECT_EQ(h.engine().physics().overlapCircle({0, 0}, 0.1f, engine::layerBit(kWallLayer)), nullptr);
}

TEST(Physics, OverlapTestsSeeOnlyTheGivenLayersTriggersIncluded) {
  Harness h(false);
  wall(h, "brick", {0, 0}, {2, 2}, kWallLayer);
  auto& ice = h.world().create("ice");
  ice.setLayer(kIceLayer);
  ice.setPosition(engine::Vec2{4, 0});
  // The second argument makes the ice a trigger, so the cases that find it show that overlap tests
  // do not skip triggers.
  ice.add<BoxCollider>(engine::Vec2{2, 2}, true);
  auto& physics = h.engine().physics();

  struct Case {
    engine::Vec2 at;
    float radius;
    engine::LayerMask layers;
    const char* expected;  // name of the collider's object, or nullptr
  };
  // The brick covers x from -1 to 1 and the ice from 3 to 5. A circle of radius 0.1 at 1.05
  // reaches back to 0.95 and hits the brick; at 1.2 it reaches only 1.1.
  const Case cases[] = {
      {{0, 0}, 0.1f, engine::layerBit(kWallLayer), "brick"},
      {{0, 0}, 0.1f, engine::layerBit(kIceLayer), nullptr},
      {{4, 0}, 0.1f, engine::layerBit(kIceLayer), "ice"},
      {{4, 0}, 0.1f, engine::layerBit(kIceLayer) | engine::layerBit(kWallLayer), "ice"},
      {{1.05f, 0}, 0.1f, engine::layerBit(kWallLayer), "brick"},  // reaches over the edge at x = 1
      {{1.2f, 0}, 0.1f, engine::layerBit(kWallLayer), nullptr},   // just clear of it
      {{2, 3}, 0.5f, engine::kAllLayers, nullptr},
  };
  for (const Case& c : cases) {
    engine::Collider* found = physics.overlapCircle(c.at, c.radius, c.layers);
    if (!c.expected) {
      EXPECT_EQ(found, nullptr) << c.at.x << "," << c.at.y;
    } else {
      ASSERT_NE(found, nullptr) << c.at.x << "," << c.at.y;
      EXPECT_EQ(found->object().name(), c.expected);
    }
  }
  // The circle covers x from 0.5 to 3.5 and so touches both boxes, each of which must be listed
  // once.
  EXPECT_EQ(physics.overlapCircleAll({2, 0}, 1.5f, engine::kAllLayers).size(), 2u);
}

// Several circles looked up in one query find, each, what a query of its own finds: on a field
// of overlapping pieces of two layers (many candidates a circle, so the first one met matters),
// with moving bodies among them, for probes all over it and every mask.
TEST(Physics, CirclesLookedUpTogetherFindWhatEachFindsAlone) {
  Harness h(false);
  for (int x = 0; x < 24; ++x)
    for (int y = 0; y < 16; ++y)
      if ((x * 7 + y * 3) % 5 != 0)
        wall(h, "piece", {0.45f * static_cast<float>(x), 0.45f * static_cast<float>(y)}, {0.5f, 0.5f},
             (x + y) % 3 == 0 ? kIceLayer : kWallLayer);
  for (int i = 0; i < 6; ++i) {
    auto& tank = h.world().create("tank");
    tank.setLayer(kWallLayer);
    tank.setPosition(engine::Vec2{1.0f + 1.5f * static_cast<float>(i), 3.0f});
    auto& body = tank.add<RigidBody>(RigidBody::Settings{RigidBody::Kind::Dynamic, 1.0f, 0.0f, true});
    tank.add<CircleCollider>(0.6f);
    body.setVelocity({0.5f, 0.3f * static_cast<float>(i)});
  }
  h.step(10, 0.02f);
  const engine::PhysicsWorld& physics = h.engine().physics();
  const engine::LayerMask masks[] = {engine::layerBit(kWallLayer), engine::layerBit(kIceLayer),
                                     engine::layerBit(kWallLayer) | engine::layerBit(kIceLayer),
                                     engine::layerBit(kBulletLayer)};
  int compared = 0, seen = 0;
  for (const engine::LayerMask mask : masks)
    for (float x = -1.0f; x < 11.5f; x += 0.37f)
      for (float y = -1.0f; y < 8.0f; y += 0.41f) {
        const engine::Vec2 centres[] = {{x, y}, {x - 0.55f, y + 0.2f}, {x + 0.55f, y - 0.2f}};
        for (const std::size_t count : {std::size_t{1}, std::size_t{3}}) {
          engine::Collider* together[3] = {};
          physics.overlapCircles(std::span(centres, count), 0.3f, mask, std::span(together, count));
          for (std::size_t i = 0; i < count; ++i) {
            EXPECT_EQ(together[i], physics.overlapCircle(centres[i], 0.3f, mask)) << x << "," << y << " #" << i;
            ++compared;
            seen += together[i] != nullptr;
          }
        }
      }
  EXPECT_GT(seen, compared / 3);  // the field is crowded: most probes see something
  EXPECT_LT(seen, compared);      // and some see nothing (off the field, the bullet layer)
}

TEST(Physics, TriggerContactsReportTheOtherColliderAndItsTagBothWays) {
  Harness h(false);
  Journal j;
  wall(h, "piece", {0, 3}, {2, 0.5f}).add<Probe>(j, "piece");
  bullet(h, j, {0, 0}, 0, 10);
  // Half a second at speed 10 is 5 units. The bullet passes right through the piece, which covers
  // y from 2.75 to 3.25, yet each side may report the contact only once.
  h.step(30, 1.0f / 60);
  EXPECT_EQ(j.count("bullet.trigger:piece:brick"), 1);
  EXPECT_EQ(j.count("piece.trigger:bullet:Untagged"), 1);
}

TEST(Physics, LayersThatDoNotCollideReportNoContact) {
  Harness h(false);
  Journal j;
  // Turned off for bullet and wall in this order and read back below in the opposite order.
  h.engine().physics().setLayersCollide(kBulletLayer, kWallLayer, false);
  wall(h, "piece", {0, 3}, {2, 0.5f});
  bullet(h, j, {0, 0}, 0, 10);
  h.step(30, 1.0f / 60);
  EXPECT_EQ(j.count("bullet.trigger:piece:brick"), 0);
  EXPECT_FALSE(h.engine().physics().layersCollide(kWallLayer, kBulletLayer)) << "the matrix is symmetric";
}

// One layer set to touch exactly a set of layers: the rows of the others follow, and a contact
// already made with a layer now left out is dropped.
TEST(Physics, ALayerSetToTouchOnlySomeLayersDropsTheRest) {
  Harness h(false);
  Journal j;
  engine::PhysicsWorld& physics = h.engine().physics();
  physics.setLayerCollisions(kBulletLayer, engine::layerBit(kBulletLayer) | engine::layerBit(5));
  for (int other = 0; other < 32; ++other) {
    const bool touches = other == kBulletLayer || other == 5;
    EXPECT_EQ(physics.layersCollide(kBulletLayer, other), touches) << other;
    EXPECT_EQ(physics.layersCollide(other, kBulletLayer), touches) << other;
  }
  EXPECT_TRUE(physics.layersCollide(kWallLayer, 5)) << "pairs without the layer keep touching";
  wall(h, "piece", {0, 3}, {2, 0.5f});
  bullet(h, j, {0, 0}, 0, 10);
  h.step(30, 1.0f / 60);
  EXPECT_EQ(j.count("bullet.trigger:piece:brick"), 0);

  physics.setLayerCollisions(kBulletLayer, engine::kAllLayers);
  bullet(h, j, {0, 0}, 0, 10);
  h.step(30, 1.0f / 60);
  EXPECT_EQ(j.count("bullet.trigger:piece:brick"), 1) << "every layer again";
}

TEST(Physics, AnObjectRemovedInAContactStaysUntilTheFrameEnds) {
  // A bullet that meets two pieces in one step: its first contact removes it, the second still
  // reaches it, and its body goes only at the end of the frame.
  Harness h(false);
  Journal j;
  // The two boxes leave a gap from x = -0.05 to 0.05. The bullet is 0.2 wide and centred on x = 0,
  // so it overlaps both by 0.05 and meets them at the same height.
  wall(h, "left", {-0.3f, 1.0f}, {0.5f, 0.5f});
  wall(h, "right", {0.3f, 1.0f}, {0.5f, 0.5f});
  auto& b = bullet(h, j, {0, 0}, 0, 20);
  auto* probe = b.get<Probe>();
  // Stays at -1 if no second contact arrives, which the check for 1 below would catch.
  int bulletsSeenInSecondContact = -1;
  // The first contact finds no removal pending and removes both the piece and the bullet. In the
  // second, removal is pending, but the bullet's Probe, the only one in this world, must still be
  // counted.
  probe->whenTrigger = [&](engine::Collider& other) {
    if (b.removalPending()) bulletsSeenInSecondContact = h.world().countComponents<Probe>();
    other.object().remove();
    b.remove();
  };
  // Turns false once the bullet is really gone, which ends the loop below. From then on the
  // references b and probe must not be used.
  engine::ObjectRef ref(&b);
  for (int i = 0; i < 30 && ref; ++i) h.step(1, 0.02f);
  EXPECT_EQ(j.count("bullet.trigger:left:brick") + j.count("bullet.trigger:right:brick"), 2);
  EXPECT_EQ(bulletsSeenInSecondContact, 1);
  EXPECT_FALSE(ref);
  EXPECT_EQ(h.world().find("left"), nullptr);
  EXPECT_EQ(h.world().find("right"), nullptr);
}

TEST(Physics, FastSmallTriggersNeverStepOverAThinPieceWithSubsteps) {
  // The game's fastest bullet against its thinnest piece, from many starting offsets.
  constexpr float kPieceThickness = 0.5f;
  constexpr float kSpeed = 40.0f;
  constexpr int kSubsteps = 4;  // with 1, some offsets step over the piece
  // Starts run from 0 to 19 * 0.037 = 0.703, spread over most of the 0.8 units that the bullet
  // covers in 0.02 seconds. That stride is longer than the 0.7 units in which bullet and piece
  // overlap (0.5 thick plus a radius of 0.1 on each side). Four substeps cut it to 0.2.
  for (int k = 0; k < 20; ++k) {
    Harness h(false);
    h.engine().physics().setSubsteps(kSubsteps);
    Journal j;
    wall(h, "piece", {0, 5}, {2, kPieceThickness});
    bullet(h, j, {0, k * 0.037f}, 0, kSpeed);
    // The 20 steps cover 16 units, well past the piece at y = 5, so a count of 0 means that it was
    // stepped over, not that the bullet fell short.
    h.step(20, 0.02f);
    EXPECT_EQ(j.count("bullet.trigger:piece:brick"), 1) << "offset " << k;
  }
}
