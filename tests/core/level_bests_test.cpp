// The bests of a built-in level in the store: their keys, the larger value kept, what a battle
// beat, and a stored value that no battle can have.
#include <gtest/gtest.h>

#include "core/level_bests.h"
#include "core/stored_keys.h"
#include "harness/harness.h"

using core::LevelBests;
using state::BuiltinSet;

TEST(LevelBests, EachLevelOfEachSetHasThreeKeysOfTheTable) {
  const core::BestKeys classic = core::bestKeys(BuiltinSet::Classic, 12);
  EXPECT_EQ(classic.score, "BestScoreClassic12");
  EXPECT_EQ(classic.wave, "BestWaveClassic12");
  EXPECT_EQ(classic.kills, "MostKillsClassic12");
  const core::BestKeys fresh = core::bestKeys(BuiltinSet::New, 3);
  EXPECT_EQ(fresh.score, "BestScoreNew3");
  // Every name must have a row of its own. storedKeyIndex gives the table's size for an unknown
  // name, so the ASSERT has to stop the test before that value is used as an index.
  for (const std::string& key : {classic.score, classic.wave, classic.kills, fresh.score, fresh.wave, fresh.kills}) {
    const std::size_t row = core::keys::storedKeyIndex(key);
    ASSERT_LT(row, core::keys::kStoredKeys.size()) << key;
    // A perSlot row holds the name without its number, so one row serves all the levels of a set.
    EXPECT_TRUE(core::keys::kStoredKeys[row].perSlot) << key;
  }
}

TEST(LevelBests, RecordingKeepsTheLargerOfEachAndTheSetsApart) {
  testing_support::Harness h(false);
  engine::Store& store = h.store();
  EXPECT_EQ(core::readBests(store, BuiltinSet::Classic, 5), LevelBests{}) << "a level never played";
  ASSERT_TRUE(core::recordBests(store, BuiltinSet::Classic, 5, {1900, 2, 7}));
  // The second battle is worse in score, better in wave and equal in kills. Each number is kept by
  // itself, so the bests become 1900, 3 and 7, a mix that neither battle reached.
  ASSERT_TRUE(core::recordBests(store, BuiltinSet::Classic, 5, {1200, 3, 7}));
  EXPECT_EQ(core::readBests(store, BuiltinSet::Classic, 5), (LevelBests{1900, 3, 7}));
  EXPECT_EQ(core::readBests(store, BuiltinSet::New, 5), LevelBests{}) << "new level 5 is another level";
  EXPECT_EQ(core::readBests(store, BuiltinSet::Classic, 6), LevelBests{});
  // This goes round recordBests and writes the key directly. Reading must turn the impossible -40
  // into 0.
  store.setInt("MostKillsClassic5", -40);  // edited by hand
  EXPECT_EQ(core::readBests(store, BuiltinSet::Classic, 5).kills, 0);
}

TEST(LevelBests, ABestIsBeatenOnlyByMore) {
  // An equal value beats nothing, and one number may be beaten while another falls short: score
  // 900 with wave 3 beats the wave alone.
  const LevelBests before{1000, 2, 5};
  const struct {
    LevelBests battle;
    core::BeatenBests beaten;
  } cases[] = {
      {{1000, 2, 5}, {false, false, false}}, {{1100, 2, 5}, {true, false, false}}, {{900, 3, 5}, {false, true, false}},
      {{0, 1, 6}, {false, false, true}},     {{5000, 9, 50}, {true, true, true}},
  };
  for (const auto& c : cases) {
    const core::BeatenBests beaten = core::beaten(before, c.battle);
    EXPECT_EQ(beaten, c.beaten) << c.battle.score << " " << c.battle.wave << " " << c.battle.kills;
    EXPECT_EQ(beaten.any(), c.beaten.score || c.beaten.wave || c.beaten.kills);
  }
}
