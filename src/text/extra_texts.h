#pragma once
// Texts the game added after the fixed language tables (text_tables.h), which keep their 71
// entries unchanged: one small table per language, indexed by the kExtraText* numbers, the
// same index meaning the same text in every language. Constant data, valid for the whole run.

#include <array>
#include <cstddef>
#include <string_view>

#include "text/language.h"

namespace text {

inline constexpr std::size_t kExtraTextPressAnyKey = 0;         // the banner over the menu's demo battle
inline constexpr std::size_t kExtraTextCannotSaveDiskFull = 1;  // the notice when a write finds no room
inline constexpr std::size_t kExtraTextCannotSave = 2;          // ... when it fails for another reason
inline constexpr std::size_t kExtraTextSavingWorksAgain = 3;    // ... when a write succeeds again
// A sentence for a system dialog and standard error, not a label: in the sentence's own case.
inline constexpr std::size_t kExtraTextAlreadyRunning = 4;
inline constexpr std::size_t kExtraTextCount = 5;

using ExtraTextTable = std::array<std::string_view, kExtraTextCount>;

/// The extra texts of a language; English for a value outside the enum.
const ExtraTextTable& extraTable(Language language);

}  // namespace text
