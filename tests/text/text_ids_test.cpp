// The names of the text indices against the English table: a name that points one entry off
// would show the wrong text on every screen in every language.
#include <gtest/gtest.h>

#include <set>
#include <string_view>

#include "text/language.h"
#include "text/text_ids.h"

namespace {

struct Named {
  // Signed, so that a constant below zero arrives here unchanged and fails the range check, rather
  // than turning into a huge unsigned index.
  int index;
  std::string_view english;
};

// A name is tested only if it has a row here, so a new text constant needs one too. The order of
// the rows carries no meaning, since each text is looked up by its index. Spaces and line breaks
// count: "SAVE\nLEVEL" and "SAVE LEVEL" are two separate entries, and "COINS" is not "YOU HAVE
// COINS: ".
constexpr Named kNames[] = {
    {text::kTextBlank, " "},
    {text::kTextExit, "EXIT"},
    {text::kTextPlayGames, "PLAY GAMES"},
    {text::kTextSelect, "SELECT"},
    {text::kTextUpgradeTank, "UPGRADE TANK"},
    {text::kTextBuyPowerup, "BUY POWERUP"},
    {text::kTextOptions, "OPTIONS"},
    {text::kTextYouHaveCoins, "YOU HAVE COINS: "},
    {text::kTextGetFreeCoins, "GET FREE COINS"},
    {text::kTextBack, "BACK"},
    {text::kTextTankSpeed, "TANK SPEED"},
    {text::kTextUpgrade, "UPGRADE"},
    {text::kTextCoins, "COINS"},
    {text::kTextMax, "MAX"},
    {text::kTextLifeOnStart, "LIFE ON START"},
    {text::kTextPowerupGetChance, "POWERUP GET CHANCE"},
    {text::kTextTankLevelOnStart, "TANK LEVEL ON START"},
    {text::kTextPlayClassicLevels, "PLAY CLASSIC LEVELS"},
    {text::kTextPlayNewLevels, "PLAY NEW LEVELS"},
    {text::kTextPlayRandomLevel, "PLAY RANDOM LEVEL"},
    {text::kTextPlayCustomLevel, "PLAY CUSTOM LEVEL"},
    {text::kTextBuy, "BUY"},
    {text::kTextPrice, "PRICE"},
    {text::kTextOnStock, "ON STOCK"},
    {text::kTextReturn, "RETURN"},
    {text::kTextRestart, "RESTART"},
    {text::kTextUsePowerup, "USE\nPOWERUP"},
    {text::kTextLifes, "LIFES"},
    {text::kTextWave, "WAVE"},
    {text::kTextNewWave, "NEW WAVE"},
    {text::kTextComplete, "COMPLETE"},
    {text::kTextYouEarn, "YOU EARN"},
    {text::kTextTanksLeft, "TANKS\nLEFT"},
    {text::kTextTanksKills, "TANKS\nKILLS"},
    {text::kTextCoin, "COIN"},
    {text::kTextClassicLevels, "CLASSIC LEVELS"},
    {text::kTextUnlockNextLevel, "UNLOCK\nNEXT LEVEL:"},
    {text::kTextNewLevels, "NEW LEVELS"},
    {text::kTextCustomLevels, "CUSTOM LEVELS"},
    {text::kTextPlay, "PLAY"},
    {text::kTextEdit, "EDIT"},
    {text::kTextBlank2, " "},
    {text::kTextSaveLevelButton, "SAVE\nLEVEL"},
    {text::kTextLoadingLevelButton, "LOADING\nLEVEL"},
    {text::kTextReallySave, "ARE YOU REALLY WANT TO SAVE "},
    {text::kTextNo, "NO"},
    {text::kTextYes, "YES"},
    {text::kTextReallyLoad, "YOU REALLY WANT TO LOAD "},
    {text::kTextSlot, "SLOT"},
    {text::kTextReallyLeave, "DO YOU REALLY\nWANT TO LEAVE"},
    {text::kTextSaveLevelTitle, "SAVE LEVEL"},
    {text::kTextLoadLevelTitle, "LOAD LEVEL"},
    {text::kTextLanguage, "LANGUAGE"},
    {text::kTextLanguageName, "ENGLISH"},
    {text::kTextAudio, "AUDIO"},
    {text::kTextSoundEffects, "SOUND EFFECTS"},
    {text::kTextMusic, "MUSIC"},
    {text::kTextGetBonusLife, "GET BONUS LIFE"},
    {text::kTextGameOver, "GAME OVER"},
    {text::kTextWaveStay, "WAVE STAY: "},
    {text::kTextTanksKillsIs, "TANKS KILLS: "},
    {text::kTextCoinsEarn, "COINS EARN: "},
    {text::kTextLoading, "LOADING..."},
    {text::kTextConnectedTo, "CONNECTED TO "},
    {text::kTextYouMaxRank, "YOU MAX RANK: "},
    {text::kTextNoInternet, "NO INTERNET"},
    {text::kTextConnectForFreeCoins, "PLEASE CONNECT TO\nINTERNET TO GET\nFREE COINS"},
    {text::kTextOn, "ON"},
    {text::kTextOff, "OFF"},
    {text::kTextVibration, "VIBRATION"},
    {text::kTextMaxTanksKills, "MAX TANKS KILLS: "},
};

// Each row is checked in two ways, its text against the English table and its index against those
// already met. The text alone can't tell the two blanks apart: if kTextBlank2 were 0 instead of
// 41, entry 0 would still read " ", and only the repeated index would show it.
TEST(TextIds, EachNameShowsTheEnglishTextItIsNamedFor) {
  std::set<int> seen;
  for (const Named& n : kNames) {
    // These two are ASSERT because it leaves the test at once; EXPECT would go on to read the
    // table outside its bounds.
    ASSERT_GE(n.index, 0);
    ASSERT_LT(n.index, static_cast<int>(text::kTextCount)) << n.english;
    EXPECT_EQ(text::kEnglishTexts[static_cast<std::size_t>(n.index)], n.english) << "index " << n.index;
    // insert().second is false when the index is already in the set, so the second of two names
    // sharing an entry fails.
    EXPECT_TRUE(seen.insert(n.index).second) << "two names for index " << n.index;
  }
}

}  // namespace
