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

inline constexpr std::size_t kExtraTextPressAnyKey = 0;      // the banner over the menu's demo battle
inline constexpr std::size_t kExtraTextShare = 1;            // the editor's button that shows the level's code
inline constexpr std::size_t kExtraTextImport = 2;           // the editor's button, and the import panel's
inline constexpr std::size_t kExtraTextShareTitle = 3;       // the share panel's title
inline constexpr std::size_t kExtraTextImportTitle = 4;      // the import panel's title
inline constexpr std::size_t kExtraTextCopied = 5;           // the code was put on the clipboard
inline constexpr std::size_t kExtraTextNoClipboard = 6;      // the code could not be put on the clipboard
inline constexpr std::size_t kExtraTextCopy = 7;             // puts the code on the clipboard again
inline constexpr std::size_t kExtraTextPaste = 8;            // reads the clipboard into the code field
inline constexpr std::size_t kExtraTextTypeCode = 9;         // the import panel before a code is tried
inline constexpr std::size_t kExtraTextNotACode = 10;        // a refused code: not a level code (or nothing typed)
inline constexpr std::size_t kExtraTextNewerCode = 11;       // a refused code: of a newer format
inline constexpr std::size_t kExtraTextDamagedCode = 12;     // a refused code: damaged or cut off
inline constexpr std::size_t kExtraTextReplaceLevel = 13;    // after "SLOT n: ", before an import replaces it
inline constexpr std::size_t kExtraTextLevelImported = 14;   // after "SLOT n: ", an import done
inline constexpr std::size_t kExtraTextBaseOutOfReach = 15;  // an import done; some entry is cut off
inline constexpr std::size_t kExtraTextSaveToSlot = 16;      // the game-over offer after a level code
inline constexpr std::size_t kExtraTextClipboardEmpty = 17;  // PASTE found no text
// The notice when a write finds no room, when it fails for another reason, and when a write
// succeeds again.
inline constexpr std::size_t kExtraTextCannotSaveDiskFull = 18;
inline constexpr std::size_t kExtraTextCannotSave = 19;
inline constexpr std::size_t kExtraTextSavingWorksAgain = 20;
// A sentence for a system dialog and standard error, not a label: in the sentence's own case.
inline constexpr std::size_t kExtraTextAlreadyRunning = 21;
inline constexpr std::size_t kExtraTextPaused = 22;           // the pause menu's title
inline constexpr std::size_t kExtraTextResume = 23;           // the pause menu's way back into the battle
inline constexpr std::size_t kExtraTextQuit = 24;             // the pause menu's way out of the battle
inline constexpr std::size_t kExtraTextKills = 25;            // enemy tanks destroyed, before a number
inline constexpr std::size_t kExtraTextScore = 26;            // the battle's points, before a number
inline constexpr std::size_t kExtraTextBest = 27;             // before a level's best results
inline constexpr std::size_t kExtraTextBaseDestroyed = 28;    // why a battle ended: the base fell
inline constexpr std::size_t kExtraTextNoLivesLeft = 29;      // why a battle ended: the last tank was lost
inline constexpr std::size_t kExtraTextNewBestScore = 30;     // a level's best score beaten
inline constexpr std::size_t kExtraTextNewBestWave = 31;      // a level's best wave beaten
inline constexpr std::size_t kExtraTextNewMostKills = 32;     // a level's most kills beaten
inline constexpr std::size_t kExtraTextHelmet = 33;           // the helmet power-up's name
inline constexpr std::size_t kExtraTextTimer = 34;            // the timer power-up's name
inline constexpr std::size_t kExtraTextShovel = 35;           // the shovel power-up's name
inline constexpr std::size_t kExtraTextBomb = 36;             // the bomb power-up's name
inline constexpr std::size_t kExtraTextExtraLife = 37;        // the extra-life power-up's name
inline constexpr std::size_t kExtraTextHelmetEffect = 38;     // the helmet's effect; {1}: seconds
inline constexpr std::size_t kExtraTextTimerEffect = 39;      // the timer's effect; {1}: seconds
inline constexpr std::size_t kExtraTextShovelEffect = 40;     // the shovel's effect; {1}: seconds
inline constexpr std::size_t kExtraTextBombEffect = 41;       // the bomb's effect
inline constexpr std::size_t kExtraTextExtraLifeEffect = 42;  // the extra life's effect
inline constexpr std::size_t kExtraTextSpeedEffect = 43;      // the speed upgrade; {1}: now, or now → next
inline constexpr std::size_t kExtraTextLifesEffect = 44;      // the lives upgrade; {1}: now, or now → next
inline constexpr std::size_t kExtraTextChanceEffect = 45;     // the power-up chance upgrade; {1}: per cent
inline constexpr std::size_t kExtraTextStarsEffect = 46;      // the stars upgrade; {1}: now, or now → next
inline constexpr std::size_t kExtraTextSaved = 47;            // the editor's note after a save
inline constexpr std::size_t kExtraTextSlotEmpty = 48;        // an empty custom slot's PLAY; {1}: its number
inline constexpr std::size_t kExtraTextNewVersion = 49;       // the menu's line: a newer build waits
// Beside the free-coins button when the advertisement service holds its placement back; "M:SS"
// stands for the time left, minutes and two-digit seconds.
inline constexpr std::size_t kExtraTextNoAdvertisement = 50;
inline constexpr std::size_t kExtraTextDisplayName = 51;  // the options' caption of the name on the boards
inline constexpr std::size_t kExtraTextWatch = 52;        // the leaderboard panel's way to watch the best run
inline constexpr std::size_t kExtraTextBestRunBy = 53;    // the banner over a watched run; {1}: its player's name
inline constexpr std::size_t kExtraTextCount = 54;

/// Where a text takes the time it speaks of.
inline constexpr std::string_view kExtraTextTimeMark = "M:SS";

using ExtraTextTable = std::array<std::string_view, kExtraTextCount>;

}  // namespace text
