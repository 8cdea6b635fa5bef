#pragma once
// Texts the game added after the fixed language tables (text_tables.h), which keep their 71
// entries unchanged: one small table per language beside its fixed one, indexed by the
// kExtraText* numbers, the same index meaning the same text in every language.

#include <array>
#include <cstddef>
#include <string_view>

namespace text {

inline constexpr std::size_t kExtraTextPressAnyKey = 0;  // the banner over the menu's demo battle
inline constexpr std::size_t kExtraTextCount = 1;

using ExtraTextTable = std::array<std::string_view, kExtraTextCount>;

}  // namespace text
