// The game-over screen's reason and a built-in level's bests, through a real battle scene: both
// endings, the bests kept and named when beaten, a battle that goes on after an extra life
// measured against the bests from before it, and random and own fields that keep none.
#include <gtest/gtest.h>

#include <string>

#include "battle/battle_rig.h"
#include "core/scene_numbers.h"
#include "engine/store/store.h"
#include "state/battle_counters.h"
#include "state/level_set.h"

using testing_support::BattleRig;
using testing_support::Harness;

namespace {

int frames(float seconds) { return static_cast<int>(seconds / Harness::kFrameSeconds) + 3; }

void baseFalls(BattleRig& b) {
  b.lm().GameOver();
  b.h.step(frames(b.lm().gameoverTime));
  ASSERT_TRUE(b.shown("gameoverScreen"));
}

void livesRunOut(BattleRig& b) {
  state::LevelManager::lifes = -1;
  b.h.step(frames(b.lm().gameoverTime));
  ASSERT_TRUE(b.shown("gameoverScreen"));
}

}  // namespace

TEST(GameOverBests, ABuiltInLevelKeepsItsBestsAndNamesTheOnesBeaten) {
  BattleRig b;
  engine::Store& store = b.h.store();
  store.setInt("LevelToLoad", 3);
  state::chooseLevelSet(state::BuiltinSet::Classic);
  store.setInt("BestScoreClassic3", 500);
  store.setInt("BestWaveClassic3", 2);
  store.setInt("MostKillsClassic3", 1);
  store.setFloat("Score", 4000);  // points of earlier battles elsewhere are not this battle's
  b.open(core::LevelBattle);
  b.lm().addScore(800);
  state::LevelManager::TanksKills = 2;
  baseFalls(b);
  EXPECT_EQ(b.label("GameOverReason"), "THE BASE WAS DESTROYED");
  EXPECT_EQ(b.label("NewBests"), "NEW BEST SCORE \u00B7 NEW MOST KILLS");
  EXPECT_EQ(b.label("LevelBests"), "BEST: SCORE 800  WAVE 2  KILLS 2");
  EXPECT_EQ(store.getInt("BestScoreClassic3"), 800);
  EXPECT_EQ(store.getInt("BestWaveClassic3"), 2) << "wave 1 does not beat 2";
  EXPECT_EQ(store.getInt("MostKillsClassic3"), 2);
  EXPECT_FALSE(store.hasKey("BestScoreNew3"));

  // One more tank; this time the lives run out, with more points but no more kills.
  b.lm().addLife();
  b.h.step(2);
  EXPECT_FALSE(b.shown("gameoverScreen"));
  b.lm().addScore(100);
  livesRunOut(b);
  EXPECT_EQ(b.label("GameOverReason"), "NO LIVES LEFT");
  EXPECT_EQ(b.label("NewBests"), "NEW BEST SCORE \u00B7 NEW MOST KILLS") << "against the bests before the battle";
  EXPECT_EQ(store.getInt("BestScoreClassic3"), 900);
}

TEST(GameOverBests, ABattleBelowTheBestsNamesNoneAndChangesNone) {
  BattleRig b;
  engine::Store& store = b.h.store();
  store.setInt("LevelToLoad", 2);
  state::chooseLevelSet(state::BuiltinSet::New);
  store.setInt("BestScoreNew2", 5000);
  store.setInt("BestWaveNew2", 4);
  store.setInt("MostKillsNew2", 30);
  b.open(core::LevelBattle);
  b.lm().addScore(300);
  livesRunOut(b);
  EXPECT_EQ(b.label("GameOverReason"), "NO LIVES LEFT");
  EXPECT_EQ(b.label("NewBests"), "");
  EXPECT_EQ(b.label("LevelBests"), "BEST: SCORE 5000  WAVE 4  KILLS 30");
  EXPECT_EQ(store.getInt("BestScoreNew2"), 5000);
}

TEST(GameOverBests, RandomAndOwnFieldsShowTheReasonAndKeepNoBests) {
  for (int scene : {core::RandomLevel, core::CustomBattle}) {
    SCOPED_TRACE(scene);
    BattleRig b;
    b.h.store().setInt("LevelToLoad", 1);
    state::chooseLevelSet(state::BuiltinSet::Classic);  // left from an earlier level battle
    b.open(scene);
    b.lm().addScore(300);
    baseFalls(b);
    EXPECT_EQ(b.label("GameOverReason"), "THE BASE WAS DESTROYED");
    EXPECT_EQ(b.label("LevelBests"), "<none>");
    EXPECT_FALSE(b.h.store().hasKey("BestScoreClassic1"));
  }
}
