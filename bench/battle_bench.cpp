// The battle's own cost, headless (game logic, physics and the battle's interface; no drawing,
// which render_bench.cpp measures):
//
//   BM_Wave30Frame        one frame of wave 30 on a field of brick: the counters of wave 30, 17
//                         enemy tanks driving and firing, 11 enemy bullets kept in flight, the
//                         player's tank, the display and the pad. Goal: under 0.3 ms.
//   BM_WaveGrowth         one frame of a battle as the waves grow, on three fields (brick with
//                         four free rows, classic level 1, open) at waves 1, 10, 30, 60 and 100:
//                         the wave's counters and as many enemy tanks as the wave holds at once
//                         (3 to 52), held steady by wave_battle.h. Goal: wave 100 on brick under
//                         150 us, wave 30 under 60 us.
//   BM_TenMinutesOfBattle ten minutes of battle time (36,000 frames of 1/60 s) on a generated
//                         field with a scripted player who drives, fires and uses a bomb every
//                         five seconds (so waves are cleared and grow), restarting when a battle
//                         is lost. Reports the resident memory at 1, 5 and 10 minutes and the
//                         peak. Goal: flat, under 80 MB.
#include <benchmark/benchmark.h>

#include <fstream>
#include <string>
#include <vector>

#include "actors/enemy_controller.h"
#include "battle/level_manager.h"
#include "bench_engine.h"
#include "core/scene_numbers.h"
#include "engine/engine.h"
#include "engine/ui/ui_button.h"
#include "engine/world/object.h"
#include "levels/level_grid.h"
#include "levels/slot_keys.h"
#include "scenes/battle_templates.h"
#include "scenes/class_wide_fields.h"
#include "scenes/game_assets.h"
#include "scenes/scene_registry.h"
#include "state/battle_counters.h"
#include "state/wave_counters.h"
#include "wave_battle.h"

namespace {

constexpr float kFrame = 1.0f / 60;

// Kilobytes of the process: "VmRSS" now or "VmHWM" at its peak.
double memoryKb(const char* field) {
  std::ifstream status("/proc/self/status");
  for (std::string line; std::getline(status, line);)
    if (line.rfind(field, 0) == 0) return std::stod(line.substr(std::string(field).size() + 1));
  return 0;
}

struct Battle {
  BenchEngine bench;
  engine::Engine& e = *bench.engine;

  Battle() {
    scenes::resetClassWideFields();
    scenes::registerScenes(e.scenes());
    scenes::registerGameSounds(e);
  }
  battle::LevelManager* lm() { return e.world().findComponent<battle::LevelManager>(); }
  int count(const char* tag) {
    int n = 0;
    for (engine::Object* o : e.world().roots()) n += o->activeInHierarchy() && o->tag() == tag ? 1 : 0;
    return n;
  }
};

// A slot of brick everywhere but one free row for the tanks (row 2) and the kept-clear cells.
std::string brickLevel() {
  std::string text;
  for (int r = 0; r < levels::kGridRows; ++r)
    for (int c = 0; c < levels::kGridColumns; ++c) text += r == 2 || r == 6 ? "0/" : "4/";
  return text;
}

void BM_Wave30Frame(benchmark::State& state) {
  Battle b;
  b.e.store().setString(levels::slotKey(1), brickLevel());
  b.e.store().setInt("LevelsEditLoad", 1);
  b.e.store().setInt("Lifes", 1000);
  b.e.loadScene(core::CustomBattle);
  b.e.frame(kFrame);
  using state::LevelManager;
  LevelManager::LvlCompilt = 150;  // wave 30: 5 x 30 tanks, 2.5 + 0.5 x 29 on the field at once
  LevelManager::TanksLeft = 150;
  LevelManager::spawnsCount = 17.0f;
  state::WaveController::wavenum = 30;
  // Seventeen tanks on the two free rows; the controller places none beyond the limit.
  const scenes::BattleTemplates templates = scenes::makeBattleTemplates();
  for (int i = 0; i < 17; ++i) {
    const levels::CellCentre c = levels::cellCentre(i < 15 ? 2 : 6, i < 15 ? i : 2 + 10 * (i - 15));
    engine::Object& tank =
        b.e.world().copy(templates.enemy, {static_cast<float>(c.x), static_cast<float>(c.y), 0}, 180.0f);
    const int kinds = static_cast<int>(scenes::kBattleTuning.enemyKinds.size());
    tank.get<actors::EnemyController>()->type = 1 + i % kinds;  // every kind, as a spawner would
  }
  for (int i = 0; i < 120; ++i) b.e.frame(kFrame);
  // The tank the controller placed in the first frame, before the counters of wave 30, is one
  // too many.
  int tanks = 0;
  for (engine::Object* o : b.e.world().roots())
    if (o->activeInHierarchy() && o->tag() == "Enemy" && ++tanks > 17) o->remove();
  b.e.frame(kFrame);
  engine::TemplateRef bullet;
  if (auto* enemy = b.e.world().findComponent<actors::EnemyController>()) bullet = enemy->bulletSlow;
  for (auto _ : state) {
    state.PauseTiming();
    // Keep the battle as it is: eleven bullets in flight, the tanks, the player, no game over.
    for (int n = b.count("EnemyBullet"); n < 11 && bullet; ++n) {
      const levels::CellCentre c = levels::cellCentre(6, n);
      b.e.world().copy(bullet, {static_cast<float>(c.x), static_cast<float>(c.y), 0}, 90.0f * (n % 4));
    }
    if (b.lm()->gameOver) b.lm()->addLife();
    state.ResumeTiming();
    b.e.frame(kFrame);
  }
  state.counters["enemies"] = b.count("Enemy");
  state.counters["enemy_bullets"] = b.count("EnemyBullet");
}
BENCHMARK(BM_Wave30Frame)->Unit(benchmark::kMicrosecond);

void BM_WaveGrowth(benchmark::State& state) {
  struct Field {
    const char* name;
    levels::LevelGrid (*grid)();
  };
  static const Field kFields[] = {
      {"brick", &WaveBattle::brickField}, {"classic1", &WaveBattle::classicOneField}, {"open", &WaveBattle::openField}};
  const Field& field = kFields[state.range(0)];
  WaveBattle battle(field.grid(), static_cast<int>(state.range(1)));
  for (auto _ : state) battle.frame(state);
  state.SetLabel(field.name);
  state.counters["enemies"] = battle.enemiesOnField();
}
BENCHMARK(BM_WaveGrowth)
    ->ArgsProduct({{0, 1, 2}, {1, 10, 30, 60, 100}})
    ->ArgNames({"field", "wave"})
    ->Unit(benchmark::kMicrosecond);

void BM_TenMinutesOfBattle(benchmark::State& state) {
  for (auto _ : state) {
    Battle b;
    b.e.store().setInt("Lifes", 3);
    b.e.store().setInt("Bomba", 1000000);
    b.e.loadScene(core::RandomLevel);
    const char* turns[] = {"up", "right", "down", "left"};
    std::vector<double> rss;
    int restarts = 0;
    for (int f = 0; f < 36000; ++f) {
      engine::Input& in = b.e.input();
      if (f % 90 == 0) {
        in.keyUp(turns[(f / 90 + 3) % 4]);
        in.keyDown(turns[(f / 90) % 4]);
      }
      if (f % 20 == 0) in.keyDown("space");
      if (f % 20 == 1) in.keyUp("space");
      if (f % 300 == 150)
        if (engine::Object* bomb = b.e.world().find("Bomba"))
          if (auto* button = bomb->get<engine::UiButton>()) button->click();
      if (battle::LevelManager* lm = b.lm(); lm && lm->freezesTime() && f % 60 == 0) {
        lm->RestartLevel();
        ++restarts;
      }
      b.e.frame(kFrame);
      if (f + 1 == 3600 || f + 1 == 18000 || f + 1 == 36000) rss.push_back(memoryKb("VmRSS"));
    }
    state.counters["rss_1min_MB"] = rss[0] / 1024;
    state.counters["rss_5min_MB"] = rss[1] / 1024;
    state.counters["rss_10min_MB"] = rss[2] / 1024;
    state.counters["peak_MB"] = memoryKb("VmHWM") / 1024;
    state.counters["waves"] = state::WaveController::wavenum;
    state.counters["restarts"] = restarts;
  }
}
BENCHMARK(BM_TenMinutesOfBattle)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
