#pragma once
// Provisional names of the text indices used by the progression screens.
namespace text {
inline constexpr int kTextYouHaveCoins = 7;
inline constexpr int kTextUpgrade = 11;
inline constexpr int kTextCoins = 12;
inline constexpr int kTextMax = 13;
inline constexpr int kTextCoin = 34;
inline constexpr int kTextUnlockNextLevel = 36;
inline constexpr int kTextTanksKillsTotal = 60;
inline constexpr int kTextNoInternet = 65;
inline constexpr int kTextGetFreeCoins = 8;
inline constexpr int kTextConnectForFreeCoins = 66;
}  // namespace text
