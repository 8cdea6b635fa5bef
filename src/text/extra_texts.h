#pragma once
// Texts the game added after the fixed language tables (text_tables.h), which keep their 71
// entries unchanged: one small table per language beside its fixed one, indexed by the
// kExtraText* numbers, the same index meaning the same text in every language. A text with "{1}"
// has a number or a value filled in where it stands (fillIn(), extra_text.h), so each language
// puts it where its word order wants it.

#include <array>
#include <cstddef>
#include <string_view>

namespace text {

inline constexpr std::size_t kExtraTextPressAnyKey = 0;       // the banner over the menu's demo battle
inline constexpr std::size_t kExtraTextPaused = 1;            // the pause menu's title
inline constexpr std::size_t kExtraTextResume = 2;            // the pause menu's way back into the battle
inline constexpr std::size_t kExtraTextQuit = 3;              // the pause menu's way out of the battle
inline constexpr std::size_t kExtraTextKills = 4;             // enemy tanks destroyed, before a number
inline constexpr std::size_t kExtraTextScore = 5;             // the battle's points, before a number
inline constexpr std::size_t kExtraTextBest = 6;              // before a level's best results
inline constexpr std::size_t kExtraTextBaseDestroyed = 7;     // why a battle ended: the base fell
inline constexpr std::size_t kExtraTextNoLivesLeft = 8;       // why a battle ended: the last tank was lost
inline constexpr std::size_t kExtraTextNewBestScore = 9;      // a level's best score beaten
inline constexpr std::size_t kExtraTextNewBestWave = 10;      // a level's best wave beaten
inline constexpr std::size_t kExtraTextNewMostKills = 11;     // a level's most kills beaten
inline constexpr std::size_t kExtraTextHelmet = 12;           // the helmet power-up's name
inline constexpr std::size_t kExtraTextTimer = 13;            // the timer power-up's name
inline constexpr std::size_t kExtraTextShovel = 14;           // the shovel power-up's name
inline constexpr std::size_t kExtraTextBomb = 15;             // the bomb power-up's name
inline constexpr std::size_t kExtraTextExtraLife = 16;        // the extra-life power-up's name
inline constexpr std::size_t kExtraTextHelmetEffect = 17;     // the helmet's effect; {1}: seconds
inline constexpr std::size_t kExtraTextTimerEffect = 18;      // the timer's effect; {1}: seconds
inline constexpr std::size_t kExtraTextShovelEffect = 19;     // the shovel's effect; {1}: seconds
inline constexpr std::size_t kExtraTextBombEffect = 20;       // the bomb's effect
inline constexpr std::size_t kExtraTextExtraLifeEffect = 21;  // the extra life's effect
inline constexpr std::size_t kExtraTextSpeedEffect = 22;      // the speed upgrade; {1}: now, or now → next
inline constexpr std::size_t kExtraTextLifesEffect = 23;      // the lives upgrade; {1}: now, or now → next
inline constexpr std::size_t kExtraTextChanceEffect = 24;     // the power-up chance upgrade; {1}: per cent
inline constexpr std::size_t kExtraTextStarsEffect = 25;      // the stars upgrade; {1}: now, or now → next
inline constexpr std::size_t kExtraTextSaved = 26;            // the editor's note after a save
inline constexpr std::size_t kExtraTextSlotEmpty = 27;        // an empty custom slot's PLAY; {1}: its number
inline constexpr std::size_t kExtraTextCount = 28;

using ExtraTextTable = std::array<std::string_view, kExtraTextCount>;

}  // namespace text
