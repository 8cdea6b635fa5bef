#pragma once
// The battle controller's class-wide counters, shared by tanks, bullets, power-ups, the wave
// controller and the battle display. They live for the whole process and cross scene loads.
// The battle controller component that runs a battle is built on these.

namespace battle {

class LevelManager {
 public:
  static inline int LvlCompilt = 5;          // enemy tanks in the current wave
  static inline int TanksKillsOnWave = 0;    // destroyed in the current wave
  static inline int TanksLeft = 0;           // of the current wave, still to come
  static inline int TanksKills = 0;          // destroyed in this battle
  static inline int TanksSpawned = 0;        // placed in the current wave
  static inline float spawnsCount = 0.0f;    // limit of enemies and spawners on the field
  static inline bool gameOverPub = false;    // copy of the battle's game-over flag
  static inline int lifes = 0;               // spare lives; below 0 ends the battle
  static inline float score = 0.0f;          // running score
  static inline int adsShowNumber = 0;       // battle starts since the last skippable advert
};

}  // namespace battle
