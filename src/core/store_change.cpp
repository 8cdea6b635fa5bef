/*
 * Gathers writes in a batch and keeps the pending integers in ints_, so that reads through the
 * change see them before the store does. commit applies the batch, then refreshes the global
 * copies of coins and stock whose keys were written.
 */
#include "core/store_change.h"

#include "core/powerup_kinds.h"
#include "engine/saturate.h"
#include "state/global_state.h"

namespace core {

std::int32_t StoreChange::getInt(std::string_view key) const {
  const auto written = ints_.find(key);
  return written != ints_.end() ? written->second : store_.getInt(key);
}

StoreChange& StoreChange::addInt(std::string_view key, std::int32_t delta) {
  // Builds on pending values: two additions of 20 to a stored 100 give 140.
  return setInt(key, engine::saturatingAdd(getInt(key), delta));
}

StoreChange& StoreChange::setInt(std::string_view key, std::int32_t value) {
  batch_.setInt(key, value);
  ints_.insert_or_assign(std::string(key), value);
  return *this;
}

StoreChange& StoreChange::setFloat(std::string_view key, float value) {
  batch_.setFloat(key, value);
  if (const auto written = ints_.find(key); written != ints_.end()) ints_.erase(written);  // no longer an integer
  return *this;
}

bool StoreChange::commit() {
  // A refused batch leaves the global copies as they were.
  if (!store_.commit(batch_)) return false;
  if (ints_.count(keys::kCoins)) state::GameManager::Coins = store_.getInt(keys::kCoins);
  for (const PowerupKind& kind : kPowerups)
    if (ints_.count(kind.key)) *kind.stock = store_.getInt(kind.key);
  return true;
}

bool addCoins(engine::Store& store, std::int32_t delta) { return StoreChange(store).addCoins(delta).commit(); }

}  // namespace core
