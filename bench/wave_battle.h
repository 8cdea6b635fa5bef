#pragma once
// A custom level battle held in one steady state for the length of a benchmark: a field given as
// a level grid, the counters of one wave, as many enemy tanks as that wave holds on the field at
// once (placed from the top on the free cells above the base's rows, the entries first), the base
// behind the shovel's metal for good and lives without end, so the base never falls and the
// battle never ends. Every kFramesPerBattle frames the battle is built anew outside the timing,
// so bricks shot away and tanks wandering off do not drift the figure as iterations grow.

#include <benchmark/benchmark.h>

#include <functional>

#include "bench_engine.h"
#include "levels/level_grid.h"

class WaveBattle {
 public:
  static constexpr int kFramesPerBattle = 600;  // ten seconds of battle
  static constexpr float kFrame = 1.0f / 60;

  /// `extra` runs on every build, after the tanks are placed.
  WaveBattle(const levels::LevelGrid& field, int wave, std::function<void(engine::World&)> extra = {});

  /// One frame; every kFramesPerBattle frames the battle is first built anew, the timing of
  /// `state` paused meanwhile.
  void frame(benchmark::State& state);

  engine::Engine& engine() { return *bench_.engine; }
  int enemiesOnField();
  int enemyBulletsInFlight();

  /// Enemy tanks a wave holds on the field at once: 3 in wave 1, half a tank more each wave.
  static int enemiesOfWave(int wave);

  /// Brick everywhere but rows 1, 3, 5 and 7 (where the tanks stand, 60 cells) and the cells
  /// every field keeps clear.
  static levels::LevelGrid brickField();
  /// Nothing but brick: the tanks stand in the three entries.
  static levels::LevelGrid allBrickField();
  static levels::LevelGrid classicOneField();
  static levels::LevelGrid openField();

 private:
  void build();

  BenchEngine bench_;
  levels::LevelGrid field_;
  int wave_;
  std::function<void(engine::World&)> extra_;
  int framesLeft_ = 0;
};
