#pragma once
// Reading the price tables with a stored level as the index. The level comes from the store, so
// it may be anything an old or edited store holds: an index outside a table reads that table's
// last entry (past the top) or its first (below the bottom) instead of memory beyond it.

#include <algorithm>
#include <cstddef>

#include "core/game_manager.h"
#include "engine/saturate.h"

namespace progression {

template <typename Table>
int priceAt(const Table& table, int index) {
  const int last = static_cast<int>(table.size()) - 1;
  return table[static_cast<std::size_t>(std::clamp(index, 0, last))];
}

/// `Price` at an upgrade level: the price of the level after it.
inline int upgradePriceAt(int level) { return priceAt(core::GameManager::Price, level); }
/// `StarPrice` at a star upgrade level.
inline int starPriceAt(int level) { return priceAt(core::GameManager::StarPrice, level); }

using engine::saturatingAdd;

}  // namespace progression
