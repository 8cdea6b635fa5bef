#pragma once
// 12 × 12 symbols shared by more than one family of sprites (a pickup and an
// interface icon show the same star). Internal to src/art.

#include <string_view>

namespace art::symbol {

// clang-format off
inline constexpr std::string_view kStar[] = {
    ".....KK.....",
    "....KPYK....",
    "....KPYK....",
    "KKKKKPYYKKKK",
    "KPPPPPYYYYyK",
    ".KYPYYYYYyK.",
    "..KYYYYYyK..",
    "..KYYYYYyK..",
    ".KYYyKKyYyK.",
    ".KYyK..KyyK.",
    "KYyK....KyyK",
    "KKK......KKK",
};
// clang-format on

}  // namespace art::symbol
