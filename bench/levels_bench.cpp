// Building fields: an editor placement (one cell made anew), a built-in level's field and
// a generated field. Each round is one frame's work: the build, one physics step (Box2D settles
// the new proxies in its step) and the end-of-frame removal of the field it replaces.
#include <benchmark/benchmark.h>

#include "bench_engine.h"
#include "editor/create_level_board.h"
#include "editor/editor_marks.h"
#include "engine/engine.h"
#include "levels/board_manager.h"
#include "levels/builtin_levels.h"
#include "levels/field_build.h"
#include "levels/floor_tiles.h"
#include "levels/random_field.h"
#include "levels/tile_code.h"
#include "levels/tile_templates.h"

namespace {

// The pictures are attached through the look; a look that does nothing keeps drawing out of it.
const levels::TileLook kNoLook = [](engine::Object&, std::string_view, int) {};

// The built-in level with the most wall pieces: the heaviest field the game ships.
levels::LevelGrid heaviestBuiltinLevel() {
  levels::LevelGrid best;
  int bestPieces = -1;
  for (levels::LevelSet set : {levels::LevelSet::Classic, levels::LevelSet::New}) {
    for (int n = 1; n <= levels::levelCount(set); ++n) {
      const levels::LevelGrid grid = *levels::resolvedLevel(set, n);
      int pieces = 0;
      for (const auto& row : grid.cells)
        for (std::int32_t code : row) {
          if (code == levels::kBrick)
            pieces += 16;
          else if (code >= levels::kBrickTop && code <= levels::kBrickLeft)
            pieces += 8;
          else if (code == levels::kMetal)
            pieces += 4;
          else if (code >= levels::kMetalTop && code <= levels::kMetalLeft)
            pieces += 2;
        }
      if (pieces > bestPieces) {
        bestPieces = pieces;
        best = grid;
      }
    }
  }
  return best;
}

levels::LevelGrid filled(std::int32_t code) {
  levels::LevelGrid grid;
  for (auto& row : grid.cells) row.fill(code);
  return grid;
}

// One editor placement over a field of `grid`, at row 5, column 5 (a cell that is not kept
// clear): the cell's old copy goes, a new one takes its place.
void placeOver(benchmark::State& state, const levels::LevelGrid& grid) {
  BenchEngine b;
  auto& editor = b.world().create("Editor").add<levels::CreateLevelBoard>(
      levels::makeTileTemplates(kNoLook, levels::TileMode::Editor), levels::makeCursorTemplate(kNoLook),
      levels::makeNoEntryTemplate(kNoLook));
  b.engine->frame(1.0f / 60);
  levels::CreateLevelBoard::CreateLevel = grid;
  levels::CreateLevelBoard::LvlString = levels::writeLevelText(grid);
  editor.LoadLvlFromText();
  b.engine->physics().step();
  b.world().flushRemovals();
  for (auto _ : state) {
    editor.ArrayIndexY = 5;
    editor.ArrayIndexX = 5;
    editor.MapElement = grid[5][5];
    editor.EnrerSprite();
    b.engine->physics().step();
    b.world().flushRemovals();
  }
  levels::CreateLevelBoard::CreateLevel = {};
  levels::CreateLevelBoard::LvlString.reset();
}

void BM_EditorPlacement_ClassicLevel1(benchmark::State& state) { placeOver(state, *levels::classicGrid(1)); }
BENCHMARK(BM_EditorPlacement_ClassicLevel1)->Unit(benchmark::kMicrosecond);

void BM_EditorPlacement_HeaviestBuiltinLevel(benchmark::State& state) { placeOver(state, heaviestBuiltinLevel()); }
BENCHMARK(BM_EditorPlacement_HeaviestBuiltinLevel)->Unit(benchmark::kMicrosecond);

void BM_EditorPlacement_AllBrick(benchmark::State& state) { placeOver(state, filled(levels::kBrick)); }
BENCHMARK(BM_EditorPlacement_AllBrick)->Unit(benchmark::kMicrosecond);

// The built-in level battle's field, built and then cleared again.
void buildBuiltin(benchmark::State& state, const levels::LevelGrid& grid) {
  BenchEngine b;
  const levels::TileTemplates tiles = levels::makeTileTemplates(kNoLook);
  levels::LongLvl wide;
  for (auto _ : state) {
    levels::spreadLevel(grid, wide);
    engine::Object& board = levels::buildField(b.world(), wide, tiles);
    b.engine->physics().step();
    board.remove();
    b.world().flushRemovals();
  }
}

void BM_LevelBattleField_ClassicLevel1(benchmark::State& state) { buildBuiltin(state, *levels::classicGrid(1)); }
BENCHMARK(BM_LevelBattleField_ClassicLevel1)->Unit(benchmark::kMicrosecond);

void BM_LevelBattleField_HeaviestBuiltinLevel(benchmark::State& state) { buildBuiltin(state, heaviestBuiltinLevel()); }
BENCHMARK(BM_LevelBattleField_HeaviestBuiltinLevel)->Unit(benchmark::kMicrosecond);

void BM_LevelBattleField_AllBrick(benchmark::State& state) { buildBuiltin(state, filled(levels::kBrick)); }
BENCHMARK(BM_LevelBattleField_AllBrick)->Unit(benchmark::kMicrosecond);

// What a battle scene (8 or 10) spends on its field when it starts: the build and the first
// physics step. The field's removal, at the end of the battle, is left out of the figure.
void buildOnly(benchmark::State& state, const levels::LevelGrid& grid) {
  BenchEngine b;
  const levels::TileTemplates tiles = levels::makeTileTemplates(kNoLook);
  levels::LongLvl wide;
  levels::spreadLevel(grid, wide);
  for (auto _ : state) {
    engine::Object& board = levels::buildField(b.world(), wide, tiles);
    b.engine->physics().step();
    state.PauseTiming();
    board.remove();
    b.world().flushRemovals();
    state.ResumeTiming();
  }
}

void BM_BattleSceneFieldBuild_ClassicLevel1(benchmark::State& state) { buildOnly(state, *levels::classicGrid(1)); }
BENCHMARK(BM_BattleSceneFieldBuild_ClassicLevel1)->Unit(benchmark::kMicrosecond);

void BM_BattleSceneFieldBuild_AllBrick(benchmark::State& state) { buildOnly(state, filled(levels::kBrick)); }
BENCHMARK(BM_BattleSceneFieldBuild_AllBrick)->Unit(benchmark::kMicrosecond);

// The random level's generated field.
void BM_RandomLevelField(benchmark::State& state) {
  BenchEngine b;
  auto& generator = b.world()
                        .create("Generator")
                        .add<levels::BoardManager>(levels::randomFloorTiles(levels::makeTileTemplates(kNoLook)),
                                                   levels::randomFloorCodes());
  for (auto _ : state) {
    generator.SetupScene();
    b.engine->physics().step();
    levels::removeBoard(b.world());
    b.world().flushRemovals();
  }
}
BENCHMARK(BM_RandomLevelField)->Unit(benchmark::kMicrosecond);

// The generator's grid alone: the draws, the check that every entry reaches the base, and the
// redraws of the fields that fail it; no tile is copied.
void BM_RandomFieldGrid(benchmark::State& state) {
  const std::vector<std::int32_t> codes = levels::randomFloorCodes();
  engine::Random random(1);
  long draws = 0, fields = 0;
  for (auto _ : state) {
    const levels::RandomField field = levels::drawRandomField(random, codes);
    benchmark::DoNotOptimize(field.entry);
    draws += field.draws;
    ++fields;
  }
  state.counters["draws_per_field"] = fields ? static_cast<double>(draws) / static_cast<double>(fields) : 0;
}
BENCHMARK(BM_RandomFieldGrid)->Unit(benchmark::kMicrosecond);

}  // namespace

namespace {

// A physics step over a standing field (nothing moves): what the field costs every step of a
// battle.
void BM_PhysicsStepOverHeaviestField(benchmark::State& state) {
  BenchEngine b;
  levels::LongLvl wide;
  levels::spreadLevel(heaviestBuiltinLevel(), wide);
  levels::buildField(b.world(), wide, levels::makeTileTemplates(kNoLook));
  b.engine->physics().step();
  for (auto _ : state) b.engine->physics().step();
}
BENCHMARK(BM_PhysicsStepOverHeaviestField)->Unit(benchmark::kMicrosecond);

}  // namespace
