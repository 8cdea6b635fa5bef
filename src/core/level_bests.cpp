/*
 * Builds a level's keys, reads its bests, compares them with a battle and stores the larger
 * values. recordBests overwrites the old bests, so a caller who wants to know what was beaten must
 * call readBests before it and pass that result to beaten.
 */
#include "core/level_bests.h"

#include <algorithm>

#include "core/store_change.h"
#include "core/stored_keys.h"

namespace core {

BestKeys bestKeys(state::BuiltinSet set, int level) {
  const bool classic = set == state::BuiltinSet::Classic;
  const std::string n = std::to_string(level);
  return {std::string(classic ? keys::kBestScoreClassic : keys::kBestScoreNew) + n,
          std::string(classic ? keys::kBestWaveClassic : keys::kBestWaveNew) + n,
          std::string(classic ? keys::kMostKillsClassic : keys::kMostKillsNew) + n};
}

LevelBests readBests(const engine::Store& store, state::BuiltinSet set, int level) {
  const BestKeys k = bestKeys(set, level);
  // With the floor at 0, a battle that scored 0 does not beat a stored -5.
  return {std::max(0, store.getInt(k.score)), std::max(0, store.getInt(k.wave)), std::max(0, store.getInt(k.kills))};
}

BeatenBests beaten(const LevelBests& before, const LevelBests& battle) {
  return {battle.score > before.score, battle.wave > before.wave, battle.kills > before.kills};
}

bool recordBests(engine::Store& store, state::BuiltinSet set, int level, const LevelBests& battle) {
  const LevelBests before = readBests(store, set, level);
  const BestKeys k = bestKeys(set, level);
  StoreChange change(store);
  // All three keys are written even when nothing was beaten, so a negative stored value is
  // replaced by at least 0.
  change.setInt(k.score, std::max(before.score, battle.score))
      .setInt(k.wave, std::max(before.wave, battle.wave))
      .setInt(k.kills, std::max(before.kills, battle.kills));
  return change.commit();
}

}  // namespace core
