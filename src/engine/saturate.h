#pragma once
// Arithmetic on values that come from outside (the store can hold any int a player put
// there): the exact result, pinned to the int range instead of overflowing.
//
//   Coins = engine::saturate(std::int64_t{Coins} + 20);
//   chance = engine::saturate(std::int64_t{level} * 3 + 10);
//
// Any sum or product of two int32 values fits in int64, so widening first and pinning last
// is exact for one step; chain steps through `saturate` each.

#include <cstdint>
#include <limits>

namespace engine {

/// `value` pinned to [INT32_MIN, INT32_MAX].
constexpr std::int32_t saturate(std::int64_t value) {
  constexpr std::int64_t low = std::numeric_limits<std::int32_t>::min();
  constexpr std::int64_t high = std::numeric_limits<std::int32_t>::max();
  return static_cast<std::int32_t>(value < low ? low : value > high ? high : value);
}

/// `a + b` pinned to the int range.
constexpr std::int32_t saturatingAdd(std::int32_t a, std::int32_t b) {
  return saturate(std::int64_t{a} + std::int64_t{b});
}

/// `a * b` pinned to the int range.
constexpr std::int32_t saturatingMultiply(std::int32_t a, std::int32_t b) {
  return saturate(std::int64_t{a} * std::int64_t{b});
}

}  // namespace engine
