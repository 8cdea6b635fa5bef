#pragma once
// The one way the game changes coins and stock: a change of several keys that the store commits
// in one transaction, after which the global state's copies of coins and stock (GameManager) show
// the new values at once instead of from the next frame's refresh. A purchase (the item and the
// coins), an unlock (the level count and the coins), a reward, a stock use and a battle's end are
// one change each: after a kill, a full disk or an I/O error at any moment either every key of it
// changed or none did, in the store and in the copies alike.
//
//   core::StoreChange change(engine().store());
//   change.addInt(core::keys::kKaska, 1).addCoins(-price);
//   if (!change.commit()) return;  // the store refused it: nothing changed
//
// Building a change writes nothing; reads through it see the changes added so far.

#include <cstdint>
#include <map>
#include <string>
#include <string_view>

#include "core/stored_keys.h"
#include "engine/store/store.h"

namespace core {

class StoreChange {
 public:
  explicit StoreChange(engine::Store& store) : store_(store) {}

  /// The integer `key` holds with this change's writes so far.
  std::int32_t getInt(std::string_view key) const;
  /// Adds `delta` to the integer under `key`, pinned to the int range.
  StoreChange& addInt(std::string_view key, std::int32_t delta);
  StoreChange& addCoins(std::int32_t delta) { return addInt(keys::kCoins, delta); }
  StoreChange& setInt(std::string_view key, std::int32_t value);
  StoreChange& setFloat(std::string_view key, float value);

  /// Commits every write in one transaction; then the copies of the coins and stock it wrote
  /// follow the store. False when the store refused it: the store and the copies are as before.
  bool commit();

 private:
  engine::Store& store_;
  engine::StoreBatch batch_;
  std::map<std::string, std::int32_t, std::less<>> ints_;  // integers written so far
};

/// Adds `delta` (pinned to the int range) to the coins, in the store and in the copy; false when
/// the store refused the write.
bool addCoins(engine::Store& store, std::int32_t delta);

}  // namespace core
