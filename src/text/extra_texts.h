#pragma once
// Texts the game added after the fixed language tables (text_tables.h), which keep their 71
// entries unchanged: one small table per language beside its fixed one, indexed by the
// kExtraText* numbers, the same index meaning the same text in every language.

#include <array>
#include <cstddef>
#include <string_view>

namespace text {

inline constexpr std::size_t kExtraTextPressAnyKey = 0;  // the banner over the menu's demo battle
// Beside the free-coins button when the advertisement service holds its placement back; "M:SS"
// stands for the time left, minutes and two-digit seconds.
inline constexpr std::size_t kExtraTextNoAdvertisement = 1;
inline constexpr std::size_t kExtraTextCount = 2;

/// Where a text takes the time it speaks of.
inline constexpr std::string_view kExtraTextTimeMark = "M:SS";

using ExtraTextTable = std::array<std::string_view, kExtraTextCount>;

}  // namespace text
