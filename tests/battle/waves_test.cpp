// Waves and spawners through a real battle scene: the pause between waves counted in physics
// steps with its power-up and its pay, the growing waves, the count that crosses battles, and
// the spawner's type and power-up draws.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <iterator>
#include <map>
#include <set>

#include "battle/battle_rig.h"
#include "battle/enemy_spawner.h"
#include "state/battle_counters.h"
#include "state/global_state.h"
#include "state/wave_counters.h"

using state::LevelManager;
using state::WaveController;
using testing_support::ArmedTank;
using testing_support::BattleRig;

namespace {

// Only root objects are looked at, so a pickup parented to another object would not be counted.
int pickups(BattleRig& b) {
  int n = 0;
  for (engine::Object* o : b.h.world().roots()) n += o->tag() == "Pickup" ? 1 : 0;
  return n;
}

// Frames until the wave controller's count reaches `steps` (one physics step per 1/60 s frame
// is not exact: 50 steps a second at 60 frames a second).
void stepsOfPause(BattleRig& b, int steps) {
  while (WaveController::timer < steps) b.h.step();
}

}  // namespace

TEST(Waves, ClearedWavesPayTheirNumberAndGrow) {
  // The pay for a cleared wave is its number, so three waves bring 1 + 2 + 3 = 6 coins. Scene 10
  // adds nothing to the stored coins, although coinsearn still counts the 6.
  const struct {
    int scene;
    int coins;
  } cases[] = {{4, 6}, {8, 6}, {10, 0}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.scene);
    BattleRig b(3);
    b.open(c.scene);
    const int startCoins = b.h.store().getInt("Coins");
    // Wave n has 5n tanks and a limit of 2 + n / 2, so the third has 15 and 3.5.
    const struct {
      int size;
      float limit;
    } waves[] = {{5, 2.5f}, {10, 3.0f}, {15, 3.5f}};
    for (const auto& w : waves) {
      EXPECT_EQ(LevelManager::LvlCompilt, w.size);
      // The sum is compared because tanks move from one count to the other as they spawn; the
      // total does not depend on how many frames have run.
      EXPECT_EQ(LevelManager::TanksLeft + LevelManager::TanksSpawned, w.size);
      EXPECT_EQ(LevelManager::spawnsCount, w.limit);
      b.clearWave();
      EXPECT_EQ(LevelManager::TanksLeft, 0);
      // The wave changes one step after 499 and the count then returns to 0, so a wait for 500
      // itself might never end. Two frames last 1/30 s, longer than a physics step of 1/50 s, so
      // the last step surely falls within them.
      stepsOfPause(b, 499);
      b.h.step(2);
    }
    EXPECT_EQ(WaveController::wavenum, 4);
    EXPECT_EQ(WaveController::coinsearn, 6) << "counted in every scene";
    EXPECT_EQ(b.h.store().getInt("Coins") - startCoins, c.coins);
    EXPECT_EQ(LevelManager::LvlCompilt, 20);
  }
}

TEST(Waves, ThePauseDropsAPowerupAtFiftyStepsAndStopsWithTime) {
  BattleRig b(3);
  b.open(4);
  b.clearWave();
  stepsOfPause(b, 49);
  EXPECT_EQ(pickups(b), 0);
  stepsOfPause(b, 50);
  EXPECT_EQ(pickups(b), 1);
  // At normal speed the 200 frames below would add about 166 physics steps, so an unchanged count
  // shows that the pause between waves stands still with time.
  const int at = WaveController::timer;
  b.h.engine().time().setTimeScale(0);
  ASSERT_TRUE(b.h.click("#PauseButton"));  // the switch holds time at 0
  b.h.step(200);
  EXPECT_EQ(WaveController::timer, at);
  ASSERT_TRUE(b.h.click("#PauseButton"));
  stepsOfPause(b, 499);
  EXPECT_EQ(WaveController::wavenum, 1);
  b.h.step(2);
  EXPECT_EQ(WaveController::wavenum, 2);
  EXPECT_EQ(WaveController::timer, 0);
  EXPECT_EQ(pickups(b), 1) << "one power-up per pause";
}

TEST(Waves, ABattleLeftDuringThePauseHandsItsCountToTheNext) {
  BattleRig b(3);
  b.open(4);
  b.clearWave();
  // 120 is past the power-up's step at 50 but well short of the end, so the next battle inherits a
  // count that has already gone by the drop.
  stepsOfPause(b, 120);
  const int left = WaveController::timer;
  b.open(4);  // a restart
  EXPECT_EQ(WaveController::wavenum, 1);
  EXPECT_EQ(WaveController::coinsearn, 0);
  EXPECT_GE(WaveController::timer, left) << "not reset by a new battle";
  b.clearWave();
  EXPECT_EQ(pickups(b), 0) << "the count is past 50: no power-up in this pause";
  // The inherited count also shortens this pause: about 379 steps are left instead of 499.
  stepsOfPause(b, 499);
  b.h.step(2);
  EXPECT_EQ(WaveController::wavenum, 2);
}

TEST(Waves, SpawnerTypesFollowTheirWeights) {
  // A weight of 101 makes a type certain and 0 rules it out. Type 4 is what remains when none of
  // the other three is drawn, which is why the row of zeros gives it alone.
  const struct {
    float one, two, three;
    std::set<int> types;
  } cases[] = {
      {101, 0, 0, {1}}, {0, 0, 0, {4}}, {0, 101, 0, {2}}, {0, 0, 101, {3}}, {40, 25, 20, {1, 2, 3, 4}},
  };
  for (const auto& c : cases) {
    // Packs the three weights into one number to tell the rows apart; the last row gives 20025040.
    SCOPED_TRACE(c.one + c.two * 1000 + c.three * 1000000);
    std::array<actors::EnemyKind, std::size(scenes::kEnemyKinds)> kinds;
    // The kinds are copied from the game's own table, so a row changes nothing but the three
    // weights.
    std::copy(std::begin(scenes::kEnemyKinds), std::end(scenes::kEnemyKinds), kinds.begin());
    kinds[0].spawnWeight = c.one;
    kinds[1].spawnWeight = c.two;
    kinds[2].spawnWeight = c.three;
    scenes::BattleTuning tuning;
    tuning.enemyKinds = kinds;
    tuning.spawnDelay = 0.1f;
    tuning.timeToSpawn = 0.1f;
    BattleRig b(3, tuning);
    b.open(4);
    // open() sets the first wave's size of 5. The wave has to be larger than the 300 tanks sampled
    // below, or it would be cleared before enough draws were made.
    LevelManager::LvlCompilt = 400;
    std::set<int> seen;
    for (int i = 0; i < 3000 && LevelManager::TanksSpawned < 300; ++i) {
      b.h.step();
      for (engine::Object* e : b.enemies()) {
        seen.insert(e->get<ArmedTank>()->type);
        b.kill(*e);
      }
    }
    EXPECT_EQ(seen, c.types);
  }
}

TEST(Waves, ATankCarriesAPowerupBelowTheChance) {
  // For a chance of 13 the expected share is 13 / 101, about 0.129. With 400 tanks the standard
  // deviation is about 0.017, so the bounds lie roughly three deviations to either side. The
  // chances 0 and 101 leave nothing to luck and are checked exactly.
  const struct {
    float chance;
    double lowest, highest;  // bounds on the share of 400 tanks, p / 101 in the middle
  } cases[] = {{0, 0, 0}, {13, 0.08, 0.18}, {101, 1, 1}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.chance);
    scenes::BattleTuning tuning;
    tuning.spawnDelay = 0.05f;
    tuning.timeToSpawn = 0.05f;
    BattleRig b(3, tuning);
    b.open(4);
    state::GameManager::PowerupChance = c.chance;
    // Both are raised after open(), which sets them to the first wave's 5 and 2.5; set earlier,
    // they would be overwritten.
    LevelManager::LvlCompilt = 1000;
    LevelManager::spawnsCount = 100;
    int tanks = 0, carrying = 0;
    for (int i = 0; i < 6000 && tanks < 400; ++i) {
      b.h.step();
      for (engine::Object* e : b.enemies()) {
        ++tanks;
        carrying += e->get<ArmedTank>()->gotPowerup ? 1 : 0;
        // Killing the tank at once keeps it from being counted again in the next frame.
        b.kill(*e);
      }
    }
    // The loop may also end at its cap of 6000 frames. This stops the test then, before a share is
    // taken from too few tanks or divided by zero.
    ASSERT_GE(tanks, 400);
    const double share = static_cast<double>(carrying) / tanks;
    EXPECT_GE(share, c.lowest);
    EXPECT_LE(share, c.highest);
  }
}

TEST(Waves, ASpawnerWaitsInScaledTimeThenTurnsIntoOneTank) {
  scenes::BattleTuning tuning;
  tuning.timeToSpawn = 1.0f;
  BattleRig b(3, tuning);
  b.open(4);
  ASSERT_EQ(b.spawners(), 1);
  ASSERT_TRUE(b.h.click("#PauseButton"));
  // 120 frames are two seconds, twice the spawner's wait, so a spawner that ignored the time scale
  // would have finished.
  b.h.step(120);
  EXPECT_EQ(b.spawners(), 1) << "frozen with the time scale";
  EXPECT_TRUE(b.enemies().empty());
  ASSERT_TRUE(b.h.click("#PauseButton"));
  // The wait of 1 s is 60 frames: after 58 the spawner must still be there, and after 61 the tank
  // must have replaced it.
  b.h.step(58);
  EXPECT_EQ(b.spawners(), 1);
  b.h.step(3);
  EXPECT_EQ(b.spawners(), 0);
  ASSERT_EQ(b.enemies().size(), 1u);
  EXPECT_EQ(b.enemies()[0]->position().y, 12.0f);
}
