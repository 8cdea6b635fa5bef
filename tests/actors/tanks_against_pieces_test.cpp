// A battle steps its physics without Box2D's time of impact (scenes/battle_tuning.h). That holds
// only while no tank passes into a piece within one step: driven head-on at more than the fastest
// tank's speed into every kind of piece, at its middle, on a seam and at a corner, alone or
// pushed from behind by another tank, a tank never ends a step deeper in a piece than one step's
// travel, never reaches a piece's middle, and stands clear again once it stops pushing.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "actors/enemy_controller.h"
#include "actors/tank_moves.h"
#include "battle/enemy_spawner.h"
#include "core/scene_numbers.h"
#include "engine/engine.h"
#include "engine/world/physics_components.h"
#include "harness/harness.h"
#include "levels/physics_layers.h"
#include "levels/tile_code.h"
#include "levels/tile_templates.h"
#include "scenes/battle_templates.h"
#include "scenes/battle_tuning.h"
#include "state/battle_counters.h"

using actors::EnemyController;
using engine::Vec2;
using testing_support::Harness;

namespace {

// Faster than any tank gets: type 2 drives at twice the enemies' 2 units a second and a frame's
// push ends a quarter above the limit.
constexpr float kFastest = 5.5f;
constexpr float kStepTravel = kFastest * engine::PhysicsWorld::kStep;  // 0.11
constexpr float kSlop = 0.02f;                                         // what the solver leaves

// How deep a circle reaches into a fixed box collider (negative: the gap between them).
float depthIn(const engine::Collider& piece, Vec2 centre, float radius) {
  b2AABB box;
  const b2Fixture* f = piece.fixture();
  f->GetShape()->ComputeAABB(&box, f->GetBody()->GetTransform(), 0);
  const float r = f->GetShape()->m_radius;  // Box2D's skin round a polygon
  const float dx = std::max({box.lowerBound.x + r - centre.x, 0.0f, centre.x - box.upperBound.x + r});
  const float dy = std::max({box.lowerBound.y + r - centre.y, 0.0f, centre.y - box.upperBound.y + r});
  return radius - std::sqrt(dx * dx + dy * dy);
}

// The deepest a tank reaches into anything solid that stops tanks.
float deepestReach(engine::Engine& e, const engine::Object& tank, float radius) {
  float depth = -1e9f;
  const Vec2 at = tank.position().xy();
  for (engine::Collider* c : e.physics().overlapCircleAll(at, radius + 0.5f, levels::whatIsObsticle))
    if (!c->isTrigger) depth = std::max(depth, depthIn(*c, at, radius));
  return depth;
}

struct Field {
  Harness h;
  scenes::BattleTemplates templates = scenes::makeBattleTemplates();
  Field() {
    h.load(core::CustomBattle);  // an empty slot: the border, the base and its walls
    h.step();
    state::LevelManager::TanksSpawned = state::LevelManager::LvlCompilt;
    for (auto* spawner : h.world().findComponents<battle::EnemySpawner>()) spawner->object().remove();
    for (auto* enemy : h.world().findComponents<EnemyController>()) enemy->object().remove();
    h.step();
  }
  // A type 2 tank that drives only when pushed: its own decisions are frozen.
  engine::Object& tank(Vec2 at, int direction) {
    engine::Object& o = h.world().copy(templates.enemy, {at.x, at.y, 0}, actors::angleOf(direction));
    auto* enemy = o.get<EnemyController>();
    enemy->type = 2;
    enemy->paralyseCounter = 1e9f;
    return o;
  }
};

Vec2 unit(int direction) {
  switch (direction) {
    case actors::kDirUp: return {0, 1};
    case actors::kDirDown: return {0, -1};
    case actors::kDirLeft: return {-1, 0};
    default: return {1, 0};
  }
}

}  // namespace

TEST(TanksAgainstPieces, TheGameStepsWithoutTimeOfImpact) {
  Field f;
  EXPECT_FALSE(f.h.engine().physics().timeOfImpact());
  EXPECT_FALSE(scenes::kBattleTuning.timeOfImpact);
}

// The speed the next test drives at is more than any tank reaches: the fast enemy type driving by
// itself, and the player's tank at the top speed upgrade, each held on its way across the field.
TEST(TanksAgainstPieces, NoTankDrivesAsFastAsTheTestDrivesThem) {
  Field f;
  f.h.store().setInt("MoveSpeed", 10);
  f.h.load(core::CustomBattle);
  f.h.step();
  engine::Object& enemy = f.tank({-8, 10}, actors::kDirDown);
  enemy.get<EnemyController>()->paralyseCounter = 0;
  enemy.get<EnemyController>()->turnChance = 0;
  f.h.engine().input().keyDown("up");
  float fastest = 0;
  for (int frame = 0; frame < 120; ++frame) {
    f.h.step();
    for (const char* tag : {"Enemy", "Player"})
      for (engine::Object* o : f.h.world().roots())
        if (o->tag() == tag && o->body()) fastest = std::max(fastest, o->body()->velocity().length());
  }
  EXPECT_GT(fastest, 4.0f) << "the fast type drove";
  EXPECT_LT(fastest, kFastest);
}

TEST(TanksAgainstPieces, NoTankPassesIntoAPieceWithinOneStep) {
  const float radius = scenes::kBattleTuning.tankRadius;
  struct Piece {
    const char* what;
    levels::TileCode code;
    float halfThickness;  // of the thinnest part a tank meets
  } pieces[] = {{"brick", levels::kBrick, levels::kBrickPieceSize / 2},
                {"metal", levels::kMetal, levels::kMetalPieceSize / 2},
                {"water", levels::kWater, levels::kCellSize / 2}};
  struct Line {
    const char* what;
    float offset;  // across the way driven, from the tile's centre
  } lines[] = {{"the middle of a piece", 0.25f}, {"a seam between pieces", 0.0f}, {"a corner", 1.0f + radius * 0.7f}};
  const int directions[] = {actors::kDirUp, actors::kDirDown, actors::kDirLeft, actors::kDirRight};
  for (const Piece& piece : pieces)
    for (const Line& line : lines)
      for (int direction : directions)
        for (bool pushedFromBehind : {false, true}) {
          SCOPED_TRACE(std::string(piece.what) + " at " + line.what + ", direction " + std::to_string(direction) +
                       (pushedFromBehind ? ", pushed from behind" : ""));
          Field f;
          const Vec2 tile{2, 2};
          f.h.world().copy(levels::makeTileTemplate(piece.code, {}), {tile.x, tile.y, 0}, 0);
          const Vec2 way = unit(direction);
          const Vec2 across{way.y, way.x};
          const Vec2 start = tile - way * 4.0f + across * line.offset;
          engine::Object& front = f.tank(start, direction);
          engine::Object* back = pushedFromBehind ? &f.tank(start - way * 2.0f, direction) : nullptr;
          float deepest = -1e9f;
          for (int frame = 0; frame < 90; ++frame) {  // a second and a half of pushing
            for (engine::Object* t : {&front, back})
              if (t) t->body()->setVelocity(way * kFastest);
            f.h.step();
            deepest = std::max(deepest, deepestReach(f.h.engine(), front, radius));
          }
          EXPECT_GT(deepest, -0.05f) << "the tank reached the piece";
          EXPECT_LT(deepest, kStepTravel) << "no deeper than one step's travel";
          EXPECT_LT(deepest, piece.halfThickness) << "never at a piece's middle";
          for (engine::Object* t : {&front, back})
            if (t) t->body()->setVelocity({0, 0});
          f.h.step(30);
          EXPECT_LT(deepestReach(f.h.engine(), front, radius), kSlop) << "clear again once it stops";
        }
}
