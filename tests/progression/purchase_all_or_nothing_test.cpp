// A purchase changes two keys, the item and the coins, and both land or neither does: when the
// store file refuses the commit, and when the game is killed at each file write of the commit in
// turn. The class-wide copies follow the store, and the screen goes on working.
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <filesystem>
#include <string>
#include <string_view>
#include <thread>

#include "core/game_manager.h"
#include "core/scene_numbers.h"
#include "core/stored_keys.h"
#include "engine/hooked_vfs.h"
#include "engine/store/store_folder.h"
#include "engine/store_test_support.h"
#include "harness/harness.h"
#include "progression_test_support.h"

using testing_support::Harness;
using testing_support::labelText;
using testing_support::usable;
namespace keys = core::keys;

namespace {

using store_test::runSql;

constexpr int kStartCoins = 100;

// One purchase of each kind: a power-up, an upgrade and a level unlock.
struct Purchase {
  const char* name;
  int scene;
  const char* button;
  std::string_view item;  // the key the purchase raises by one
  int itemBefore;         // its first-run value
  int price;
  const int* itemCopy;  // its class-wide copy, if it has one
};
const Purchase kPurchases[] = {
    {"a helmet", core::Powerups, "#BuyKaska", keys::kKaska, 5, 25, &core::GameManager::Kaska},
    {"a speed upgrade", core::TankUpgrade, "#BuyMoveSpeed", keys::kMoveSpeed, 1, 20, nullptr},
    {"the second classic level", core::ClassicLevelSelect, "#UnlockNextLevel", keys::kClassicLevels, 1, 10, nullptr},
};

std::filesystem::path storeFile(const Harness& h) { return h.dataDir() / engine::kStoreFileName; }

// The purchase's screen on a first-run store with kStartCoins coins, settled.
void openShop(Harness& h, const Purchase& p) {
  h.load(p.scene);
  h.step();
  h.store().setInt(keys::kCoins, kStartCoins);
  h.step(2);
}

std::string coinsCaption(int coins) { return "COINS: " + std::to_string(coins); }

// Whether the store, the copies and the screen all show the purchase made (`made`) or not.
void expectState(Harness& h, const Purchase& p, bool made) {
  const int coins = made ? kStartCoins - p.price : kStartCoins;
  const int item = made ? p.itemBefore + 1 : p.itemBefore;
  EXPECT_EQ(h.store().getInt(keys::kCoins), coins);
  EXPECT_EQ(h.store().getInt(p.item), item);
  EXPECT_EQ(core::GameManager::Coins, coins);
  if (p.itemCopy) {
    EXPECT_EQ(*p.itemCopy, item);
  }
}

}  // namespace

TEST(PurchaseAllOrNothing, ACommitTheFileRefusesChangesNothingAndTheScreenGoesOn) {
  for (const Purchase& p : kPurchases) {
    SCOPED_TRACE(p.name);
    Harness h;
    openShop(h, p);
    // The coins are the purchase's second key: the item, written first, must not stay behind.
    runSql(storeFile(h),
           "CREATE TRIGGER refuse BEFORE INSERT ON kv WHEN NEW.key = 'Coins' BEGIN SELECT RAISE(ABORT, 'no'); END;");
    {
      store_test::LogCapture log;
      ASSERT_TRUE(h.click(p.button));
      EXPECT_EQ(log.errors().size(), 1u) << "the refused commit is logged once";
    }
    expectState(h, p, false);
    h.step();
    expectState(h, p, false);
    EXPECT_EQ(labelText(h, "CoinsText"), coinsCaption(kStartCoins));
    EXPECT_TRUE(usable(h, p.button + 1)) << "nothing was bought: the same purchase is still offered";

    runSql(storeFile(h), "DROP TRIGGER refuse;");
    ASSERT_TRUE(h.click(p.button));
    expectState(h, p, true);  // the copies follow at once, before the next frame's refresh
    h.step();
    EXPECT_EQ(labelText(h, "CoinsText"), coinsCaption(kStartCoins - p.price));
    h.restart();
    EXPECT_EQ(h.store().getInt(keys::kCoins), kStartCoins - p.price);
    EXPECT_EQ(h.store().getInt(p.item), p.itemBefore + 1);
  }
}

namespace {

// In a child: the game on the stopped harness's store, on the purchase's screen; the `calls`-th
// write or sync of the game's thread from the press on ends the process (the store's own thread,
// which copies and syncs the log, keeps its calls out of the count). Exits 0 when killed, 4 when
// the purchase ended first, 3 on any failure.
[[noreturn]] void buyAndDieAt(Harness& h, const Purchase& p, int calls) {
  static std::atomic<int> callsLeft{-1};  // -1: not armed
  static std::atomic<std::thread::id> game{};
  store_test::HookedVfs::installAsDefault([](store_test::FileCall, const std::string&) {
    if (callsLeft.load() >= 0 && std::this_thread::get_id() == game.load() && callsLeft.fetch_sub(1) == 0) ::_exit(0);
  });
  try {
    h.restart();
    h.load(p.scene);
    h.step(2);
    game = std::this_thread::get_id();
    callsLeft = calls;
    if (!h.click(p.button)) ::_exit(3);
  } catch (...) {
    ::_exit(3);
  }
  ::_exit(4);
}

}  // namespace

TEST(PurchaseAllOrNothing, AGameKilledAtAnyWriteOfThePurchaseKeepsAllOrNothing) {
  for (const Purchase& p : kPurchases) {
    SCOPED_TRACE(p.name);
    int outcomes[2] = {0, 0};  // not made, made
    int calls = 0;
    for (;; ++calls) {
      SCOPED_TRACE("killed at write " + std::to_string(calls));
      Harness h;
      openShop(h, p);
      h.stop();
      const pid_t child = ::fork();
      ASSERT_GE(child, 0);
      if (child == 0) buyAndDieAt(h, p, calls);
      int status = 0;
      ASSERT_EQ(::waitpid(child, &status, 0), child);
      ASSERT_TRUE(WIFEXITED(status));
      ASSERT_NE(WEXITSTATUS(status), 3);

      store_test::LogCapture log;
      h.restart();
      EXPECT_TRUE(log.errors().empty()) << "the store opens as it is";
      const bool made = h.store().getInt(keys::kCoins) != kStartCoins;
      h.load(p.scene);
      h.step(2);
      expectState(h, p, made);
      EXPECT_EQ(labelText(h, "CoinsText"), coinsCaption(made ? kStartCoins - p.price : kStartCoins));
      ++outcomes[made ? 1 : 0];
      if (WEXITSTATUS(status) == 4) break;  // the purchase ran to its end
      ASSERT_LT(calls, 100) << "the purchase never ended";
    }
    // The kill landed both before and after the purchase became durable.
    EXPECT_GT(outcomes[0], 0);
    EXPECT_GT(outcomes[1], 0);
  }
}
