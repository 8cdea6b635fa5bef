#pragma once
// The best results of each built-in level, kept in the store under keys of their own (the
// BestScore, BestWave and MostKills rows of stored_keys.h, one key per level and set): the most
// points, the furthest wave and the most kills of any one battle there. A battle's results count
// when its game-over screen comes up; a level never played reads 0 for each.

#include <string>

#include "engine/store/store.h"
#include "state/level_set.h"

namespace core {

struct LevelBests {
  int score = 0;  // points of one battle
  int wave = 0;   // the wave it reached (the battle screen's WAVE)
  int kills = 0;  // enemy tanks it destroyed
  friend bool operator==(const LevelBests&, const LevelBests&) = default;
};

/// Which of a level's bests a battle beat (went above; an equal result beats nothing).
struct BeatenBests {
  bool score = false, wave = false, kills = false;
  bool any() const { return score || wave || kills; }
  friend bool operator==(const BeatenBests&, const BeatenBests&) = default;
};

struct BestKeys {
  std::string score, wave, kills;
};

/// The three keys of level `level` of `set`; `level` from 1.
BestKeys bestKeys(state::BuiltinSet set, int level);

/// The stored bests of a level; a negative stored value reads as 0.
LevelBests readBests(const engine::Store& store, state::BuiltinSet set, int level);

/// What `battle` beat of `before`.
BeatenBests beaten(const LevelBests& before, const LevelBests& battle);

/// Keeps the larger of each stored best and `battle`'s, in one transaction; false when the store
/// refused it (nothing changed then).
bool recordBests(engine::Store& store, state::BuiltinSet set, int level, const LevelBests& battle);

}  // namespace core
