// One frame of a battle's actors on a built-in field: the player's tank, four enemy tanks that
// turn and fire at every tenth of a second, and their bullets breaking the walls: at one Box2D
// step per physics step (the bullets are large enough for it at every speed they fly) and at
// four, what sub-stepping would cost. The field is rebuilt whenever a fifth of it is shot away.
#include <benchmark/benchmark.h>

#include "actors/battle_controller.h"
#include "actors/enemy_controller.h"
#include "actors/player_controller.h"
#include "bench_engine.h"
#include "levels/builtin_levels.h"
#include "levels/level_grid.h"
#include "levels/physics_layers.h"
#include "levels/tile_templates.h"
#include "scenes/battle_templates.h"
#include "scenes/battle_tuning.h"

namespace {

class BenchBattle : public actors::BattleController {
 public:
  void onCreate() override { current = this; }
  void GameOver() override {}
  void Defence() override {}
  void SpawnPowerup() override {}
  int GetMoveSpeed() const override { return 2; }
  int GetShotChance() const override { return 100; }
  float GetStep() const override { return 0.1f; }
};

void buildField(engine::World& world, const levels::TileTemplates& tiles) {
  const levels::LevelGrid grid = *levels::resolvedLevel(levels::LevelSet::Classic, 1);
  engine::Object& board = world.create("Board");
  for (int r = 0; r < levels::kGridRows; ++r)
    for (int c = 0; c < levels::kGridColumns; ++c) {
      const auto at = levels::cellCentre(r, c);
      world.copy(tiles.at(grid.cells[r][c]), {static_cast<float>(at.x), static_cast<float>(at.y), 0}, 0, &board);
    }
}

void BM_BattleActorsFrame(benchmark::State& state) {
  BenchEngine b;
  engine::World& world = b.world();
  levels::applyLayerRules(b.engine->physics());
  b.engine->physics().setTimeOfImpact(scenes::kBattleTuning.timeOfImpact);
  world.create("Battle").add<BenchBattle>();
  const scenes::BattleTemplates templates = scenes::makeBattleTemplates();
  const levels::TileTemplates tiles = levels::makeTileTemplates({});
  world.copy(levels::makeBorderTemplate(), {0, 0, 0}, 0);
  buildField(world, tiles);
  world.copy(templates.player, {-4, -12, 0}, 0).get<actors::PlayerController>()->invincibilityTime = 1e9f;
  for (int i = 0; i < 4; ++i) world.copy(templates.enemy, {-12.0f + 8 * i, 12, 0}, 0);
  b.engine->frame(1.0f / 60);
  b.engine->physics().setSubsteps(static_cast<int>(state.range(0)));
  const std::size_t fullField = world.objectCount();
  for (auto _ : state) {
    b.engine->frame(1.0f / 60);
    if (world.objectCount() < fullField * 4 / 5) {
      state.PauseTiming();
      world.find("Board")->remove();
      b.engine->frame(1.0f / 60);
      buildField(world, tiles);
      state.ResumeTiming();
    }
  }
  actors::BattleController::current = {};
}

}  // namespace

BENCHMARK(BM_BattleActorsFrame)->Arg(1)->Arg(4)->Unit(benchmark::kMicrosecond);
