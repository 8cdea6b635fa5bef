// Power-up pickups: a 12 × 12 symbol on a shared plum badge, so every pickup
// reads as "take me" at a glance and none is mistaken for terrain or a tank.
// Listed in the order of the pickup kinds 0..6.
#include <span>
#include <string>
#include <string_view>

#include "art/image_ops.h"
#include "art/palette.h"
#include "art/sprite_families.h"
#include "art/symbol_grids.h"

namespace art::family {

namespace {

using Rows = std::span<const std::string_view>;

// clang-format off
constexpr std::string_view kBadge[] = {
    "..KKKKKKKKKKKK..",
    ".KppppppppppppK.",
    "KpmmmmmmmmmmmmrK",
    "KpmmmmmmmmmmmmrK",
    "KpmmmmmmmmmmmmrK",
    "KpmmmmmmmmmmmmrK",
    "KpmmmmmmmmmmmmrK",
    "KpmmmmmmmmmmmmrK",
    "KpmmmmmmmmmmmmrK",
    "KpmmmmmmmmmmmmrK",
    "KpmmmmmmmmmmmmrK",
    "KpmmmmmmmmmmmmrK",
    "KpmmmmmmmmmmmmrK",
    "KpmmmmmmmmmmmmrK",
    ".KrrrrrrrrrrrrK.",
    "..KKKKKKKKKKKK..",
};
// clang-format on

// clang-format off
constexpr std::string_view kHelmet[] = {
    "............",
    "....KKKK....",
    "..KKLWWLKK..",
    ".KLWWLLLLGK.",
    ".KWWLLLLLGK.",
    "KLWLLLLLLGSK",
    "KLLLLLLLGGSK",
    "KLLLLLLLGSSK",
    "KKKKKKKKKKKK",
    "KYYYYYYYYyyK",
    ".KKKKKKKKKK.",
    "............",
};
// clang-format on

// clang-format off
constexpr std::string_view kTimer[] = {
    "....KKKK....",
    "....KYyK....",
    "..KKKKKKKK..",
    ".KWWWWWWLLK.",
    "KWWWWKWWWLLK",
    "KWWWWKWWWWLK",
    "KWWWWKKKWWLK",
    "KWWWWWWWWWLK",
    "KLWWWWWWWWLK",
    ".KLLWWWWLLK.",
    "..KKKKKKKK..",
    "............",
};
// clang-format on

// clang-format off
constexpr std::string_view kShovel[] = {
    "...KKKKKK...",
    "...KPYYyK...",
    "...KKKKKK...",
    "....KBbK....",
    "....KBbK....",
    "....KBbK....",
    "..KKKLGKKK..",
    "..KWLLLLGK..",
    "..KWLLLLGK..",
    "..KWLLLGGK..",
    "...KWLGGK...",
    "....KKKK....",
};
// clang-format on

// clang-format off
constexpr std::string_view kBomb[] = {
    ".........Y..",
    "........YOY.",
    "........NY..",
    ".......N....",
    "...KKKKNK...",
    "..KGLSSSSK..",
    ".KGLSSSSSDK.",
    ".KGSSSSSSDK.",
    ".KSSSSSSSDK.",
    ".KSSSSSSDDK.",
    "..KSSSDDDK..",
    "...KKKKKK...",
};
// clang-format on

// clang-format off
constexpr std::string_view kHeart[] = {
    "............",
    "..KKK..KKK..",
    ".KpWRKKRRRK.",
    "KpWRRRRRRRrK",
    "KpRRRRRRRRrK",
    "KRRRRRRRRRrK",
    ".KRRRRRRRrK.",
    "..KRRRRRrK..",
    "...KRRRrK...",
    "....KRrK....",
    ".....KK.....",
    "............",
};
// clang-format on

// clang-format off
constexpr std::string_view kSmallStar[] = {
    "...K...",
    "..KPK..",
    "KKPYYKK",
    "KPYYYyK",
    ".KYYyK.",
    "KYyKyyK",
    "KK...KK",
};
// clang-format on

engine::Image onBadge(std::string_view name, const engine::Image& symbol) {
  engine::Image image = buildImage(name, kBadge, gamePalette());
  overlay(image, symbol, 2, 2);
  return image;
}

engine::Image threeStars() {
  const engine::Image star = buildImage("pickup.threestars", kSmallStar, gamePalette());
  engine::Image symbol(12, 12);
  overlay(symbol, star, 0, 5);
  overlay(symbol, star, 5, 5);
  overlay(symbol, star, 2, 0);
  return symbol;
}

}  // namespace

std::vector<Sprite> pickups() {
  const Palette& p = gamePalette();
  std::vector<Sprite> out;
  auto add = [&](const std::string& kind, Rows rows) {
    const std::string name = "pickup." + kind;
    out.push_back(still(name, onBadge(name, buildImage(name, rows, p))));
  };
  add("helmet", kHelmet);
  add("timer", kTimer);
  add("shovel", kShovel);
  add("star", symbol::kStar);
  add("bomb", kBomb);
  add("life", kHeart);
  out.push_back(still("pickup.threestars", onBadge("pickup.threestars", threeStars())));
  return out;
}

}  // namespace art::family
