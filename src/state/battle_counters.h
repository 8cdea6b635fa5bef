#pragma once
// The battle counters as data, shared by tanks, bullets, power-ups, the wave controller, the
// battle display and the global state (which sets `lifes` when it is created). Plain class-wide
// fields, no behaviour: the battle controller component of battle/ derives from this class and
// so reads and writes them under its own name, `LevelManager::lifes`.
//
// The fields live for the whole process and cross scene loads; resetClassWideFields() (scenes/)
// puts them back to the values below.

namespace state {

class LevelManager {
 public:
  static inline int LvlCompilt = 5;        // enemy tanks in the current wave
  static inline int TanksKillsOnWave = 0;  // destroyed in the current wave
  static inline int TanksLeft = 0;         // of the current wave, still to come
  static inline int TanksKills = 0;        // destroyed in this battle
  static inline int TanksSpawned = 0;      // placed in the current wave
  static inline float spawnsCount = 0.0f;  // limit of enemies and spawners on the field
  static inline bool gameOverPub = false;  // copy of the battle's game-over flag
  static inline int lifes = 0;             // spare lives; below 0 ends the battle
  static inline float score = 0.0f;        // running score
  static inline int adsShowNumber = 0;     // battle starts since the last skippable advert
};

}  // namespace state
