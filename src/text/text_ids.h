#pragma once
// Names of the text table's entries, one per index, named for what the English text says.
// Scene data and code that shows a text use these names, never a bare number; the same index
// means the same text in every language (text_tables.h).

namespace text {

inline constexpr int kTextBlank = 0;  // a single space
inline constexpr int kTextExit = 1;
inline constexpr int kTextPlayGames = 2;
inline constexpr int kTextSelect = 3;
inline constexpr int kTextUpgradeTank = 4;
inline constexpr int kTextBuyPowerup = 5;
inline constexpr int kTextOptions = 6;
inline constexpr int kTextYouHaveCoins = 7;  // a number follows
inline constexpr int kTextGetFreeCoins = 8;
inline constexpr int kTextBack = 9;
inline constexpr int kTextTankSpeed = 10;
inline constexpr int kTextUpgrade = 11;
inline constexpr int kTextCoins = 12;
inline constexpr int kTextMax = 13;
inline constexpr int kTextLifeOnStart = 14;
inline constexpr int kTextPowerupGetChance = 15;
inline constexpr int kTextTankLevelOnStart = 16;
inline constexpr int kTextPlayClassicLevels = 17;
inline constexpr int kTextPlayNewLevels = 18;
inline constexpr int kTextPlayRandomLevel = 19;
inline constexpr int kTextPlayCustomLevel = 20;
inline constexpr int kTextBuy = 21;
inline constexpr int kTextPrice = 22;
inline constexpr int kTextOnStock = 23;
inline constexpr int kTextReturn = 24;
inline constexpr int kTextRestart = 25;
inline constexpr int kTextUsePowerup = 26;
inline constexpr int kTextLifes = 27;
inline constexpr int kTextWave = 28;
inline constexpr int kTextNewWave = 29;
inline constexpr int kTextComplete = 30;
inline constexpr int kTextYouEarn = 31;
inline constexpr int kTextTanksLeft = 32;
inline constexpr int kTextTanksKills = 33;
inline constexpr int kTextCoin = 34;
inline constexpr int kTextClassicLevels = 35;
inline constexpr int kTextUnlockNextLevel = 36;
inline constexpr int kTextNewLevels = 37;
inline constexpr int kTextCustomLevels = 38;
inline constexpr int kTextPlay = 39;
inline constexpr int kTextEdit = 40;
inline constexpr int kTextBlank2 = 41;              // a single space
inline constexpr int kTextSaveLevelButton = 42;     // two lines
inline constexpr int kTextLoadingLevelButton = 43;  // two lines
inline constexpr int kTextReallySave = 44;          // the slot number and "SLOT" follow
inline constexpr int kTextNo = 45;
inline constexpr int kTextYes = 46;
inline constexpr int kTextReallyLoad = 47;  // the slot number follows
inline constexpr int kTextSlot = 48;
inline constexpr int kTextReallyLeave = 49;
inline constexpr int kTextSaveLevelTitle = 50;
inline constexpr int kTextLoadLevelTitle = 51;
inline constexpr int kTextLanguage = 52;
inline constexpr int kTextLanguageName = 53;  // each table names its own language
inline constexpr int kTextAudio = 54;
inline constexpr int kTextSoundEffects = 55;
inline constexpr int kTextMusic = 56;
inline constexpr int kTextGetBonusLife = 57;
inline constexpr int kTextGameOver = 58;
inline constexpr int kTextWaveStay = 59;      // a number follows
inline constexpr int kTextTanksKillsIs = 60;  // a number follows
inline constexpr int kTextCoinsEarn = 61;     // a number follows
inline constexpr int kTextLoading = 62;
inline constexpr int kTextConnectedTo = 63;
inline constexpr int kTextYouMaxRank = 64;  // a number follows
inline constexpr int kTextNoInternet = 65;
inline constexpr int kTextConnectForFreeCoins = 66;
inline constexpr int kTextOn = 67;
inline constexpr int kTextOff = 68;
inline constexpr int kTextVibration = 69;
inline constexpr int kTextMaxTanksKills = 70;  // a number follows

}  // namespace text
