#pragma once
// Sums on stored counters (coins, stock, levels) stay inside the int range: a store written
// outside the game may hold any value, and a wrapped sum would turn a fortune into a debt.

#include <algorithm>
#include <climits>
#include <cstdint>

namespace core {

inline int saturatingAdd(int a, int b) {
  const std::int64_t sum = static_cast<std::int64_t>(a) + b;
  return static_cast<int>(std::clamp<std::int64_t>(sum, INT_MIN, INT_MAX));
}

}  // namespace core
