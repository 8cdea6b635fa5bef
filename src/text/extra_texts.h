#pragma once
// Texts the game added after the fixed language tables (text_tables.h), which keep their 71
// entries unchanged: one small table per language beside its fixed one, indexed by the
// kExtraText* numbers, the same index meaning the same text in every language.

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
inline constexpr std::size_t kExtraTextNewVersion = 18;      // the menu's line: a newer build waits
inline constexpr std::size_t kExtraTextCount = 19;

using ExtraTextTable = std::array<std::string_view, kExtraTextCount>;

}  // namespace text
