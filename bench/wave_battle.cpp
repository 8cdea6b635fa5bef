#include "wave_battle.h"

#include <cmath>
#include <utility>

#include "actors/enemy_controller.h"
#include "battle/level_manager.h"
#include "core/scene_numbers.h"
#include "engine/engine.h"
#include "engine/world/object.h"
#include "levels/builtin_levels.h"
#include "levels/slot_keys.h"
#include "levels/tile_code.h"
#include "scenes/battle_templates.h"
#include "scenes/class_wide_fields.h"
#include "scenes/game_assets.h"
#include "scenes/scene_registry.h"
#include "state/battle_counters.h"
#include "state/wave_counters.h"

namespace {

constexpr int kTankRows = 10;  // rows 10 to 12 hold the player's start and the base

int countRoots(engine::World& world, const char* tag) {
  int n = 0;
  for (engine::Object* o : world.roots()) n += o->activeInHierarchy() && o->tag() == tag ? 1 : 0;
  return n;
}

}  // namespace

WaveBattle::WaveBattle(const levels::LevelGrid& field, int wave, std::function<void(engine::World&)> extra)
    : field_(field), wave_(wave), extra_(std::move(extra)) {
  scenes::registerScenes(engine().scenes());
  scenes::registerGameSounds(engine());
  engine().store().setString(levels::slotKey(1), levels::writeLevelText(field_));
  engine().store().setInt("LevelsEditLoad", 1);
  build();
}

int WaveBattle::enemiesOfWave(int wave) {
  return static_cast<int>(std::ceil(2.5f + 0.5f * static_cast<float>(wave - 1)));
}

void WaveBattle::build() {
  using state::LevelManager;
  scenes::resetClassWideFields();
  engine().loadScene(core::CustomBattle);
  // The counters of the wave, set as its start sets them; enough tanks left that the wave never
  // ends, so the controller tops the field up again when a tank falls.
  LevelManager::LvlCompilt = 1000000;
  LevelManager::TanksLeft = LevelManager::LvlCompilt;
  LevelManager::spawnsCount = 2.5f + 0.5f * static_cast<float>(wave_ - 1);
  state::WaveController::wavenum = wave_;
  LevelManager::lifes = 1000000;

  const scenes::BattleTemplates templates = scenes::makeBattleTemplates();
  int placed = 0;
  const int wanted = enemiesOfWave(wave_);
  for (int r = 0; r < kTankRows && placed < wanted; ++r)
    for (int c = 0; c < levels::kGridColumns && placed < wanted; ++c) {
      if (field_[r][c] != levels::kEmpty) continue;
      const levels::CellCentre at = levels::cellCentre(r, c);
      engine::Object& tank =
          engine().world().copy(templates.enemy, {static_cast<float>(at.x), static_cast<float>(at.y), 0}, 180.0f);
      tank.get<actors::EnemyController>()->type = 1 + placed % 4;  // all four kinds, as a spawner draws
      ++placed;
    }
  if (extra_) extra_(engine().world());
  engine().frame(kFrame);  // the field is built, the player's tank placed
  if (auto* lm = engine().world().findComponent<battle::LevelManager>()) {
    lm->defTime = 1e9f;
    lm->Defence();
  }
  for (int i = 0; i < 59; ++i) engine().frame(kFrame);  // every start has happened
  framesLeft_ = kFramesPerBattle;
}

void WaveBattle::frame(benchmark::State& state) {
  if (framesLeft_-- <= 0) {
    state.PauseTiming();
    build();
    --framesLeft_;
    state.ResumeTiming();
  }
  engine().frame(kFrame);
}

int WaveBattle::enemiesOnField() { return countRoots(engine().world(), "Enemy"); }
int WaveBattle::enemyBulletsInFlight() { return countRoots(engine().world(), "EnemyBullet"); }

levels::LevelGrid WaveBattle::brickField() {
  levels::LevelGrid grid;
  for (int r = 0; r < levels::kGridRows; ++r)
    for (int c = 0; c < levels::kGridColumns; ++c) {
      const bool tankRow = r == 1 || r == 3 || r == 5 || r == 7;
      const levels::CellCentre at = levels::cellCentre(r, c);
      grid[r][c] = tankRow || levels::isKeptClear(at.x, at.y) ? levels::kEmpty : levels::kBrick;
    }
  return grid;
}

levels::LevelGrid WaveBattle::allBrickField() {
  levels::LevelGrid grid;
  for (auto& row : grid.cells) row.fill(levels::kBrick);
  // The cells every builder keeps clear stay empty whatever the grid holds: the grid says so too,
  // so the tanks are placed in the entries.
  for (int r = 0; r < levels::kGridRows; ++r)
    for (int c = 0; c < levels::kGridColumns; ++c)
      if (const levels::CellCentre at = levels::cellCentre(r, c); levels::isKeptClear(at.x, at.y))
        grid[r][c] = levels::kEmpty;
  return grid;
}

levels::LevelGrid WaveBattle::classicOneField() { return *levels::resolvedLevel(levels::LevelSet::Classic, 1); }

levels::LevelGrid WaveBattle::openField() { return {}; }
