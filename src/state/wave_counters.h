#pragma once
// The wave counters as data, read by the battle display and written by the wave controller
// component of battle/, which derives from this class (so `WaveController::wavenum` is one
// field under both names).
//
// The fields live for the whole process and cross scene loads. `wavenum` and `coinsearn` start
// again with every battle; `timer` does not: a battle left during the pause between waves hands
// its count on to the first pause of the next battle. resetClassWideFields() (scenes/) puts all
// three back to the values below.

namespace state {

class WaveController {
 public:
  static inline int wavenum = 0;    // the current wave, 1 from a battle's start
  static inline int timer = 0;      // physics steps since the current wave was cleared
  static inline int coinsearn = 0;  // coins the waves of this battle earned
};

}  // namespace state
