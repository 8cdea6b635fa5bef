#pragma once
// The global game state as data: the fixed price lists and the fast copies of stored values that
// screens, battles and shops read every frame. Plain class-wide fields, no behaviour; the
// GameManager component of core/ derives from this class, so `core::GameManager::Coins` and
// `state::GameManager::Coins` are one and the same field. The component loads the settings when
// it is created and refreshes coins and stock every frame; the store stays the authority.
//
// The fields live for the whole process and cross scene loads; resetClassWideFields() (scenes/)
// puts them back to the values below.

#include <array>

namespace state {

class GameManager {
 public:
  // Prices, fixed for the life of the process.
  static constexpr std::array<int, 11> Price{10, 20, 30, 40, 50, 75, 100, 125, 150, 200, 0};
  static constexpr std::array<int, 7> StarPrice{100, 200, 300, 500, 50, 100, 200};
  static constexpr int UnlockLevelPrice = 10;
  static constexpr int KaskaPrice = 25;
  static constexpr int TimerPrice = 25;
  static constexpr int LopataPrice = 50;
  static constexpr int BombaPrice = 100;
  static constexpr int LifePrice = 100;
  static constexpr int AdsShowPrice = 25;

  // Copies of stored values.
  static inline int Coins = 0;
  static inline int Kaska = 0;
  static inline int Timer = 0;
  static inline int Lopata = 0;
  static inline int Bomba = 0;
  static inline int LifePowerUp = 0;
  static inline float SoundEffects = 0.0f;
  static inline float Music = 0.0f;
  static inline float PowerupChance = 0.0f;  // percent; level x 3 + 10
  static inline int VibrateOption = 0;       // 1 = vibrate
};

}  // namespace state
