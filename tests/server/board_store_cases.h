#pragma once
// Cases every board store must pass, whichever database it keeps (board_store.h): ranks and
// listings against counting the whole board by hand, on boards full of ties; and the queue's
// leases, where a worker whose lease ran out and was taken over stores nothing.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <map>
#include <random>
#include <thread>
#include <tuple>

#include "online/player_identity.h"
#include "server/board_store.h"

namespace testing_support {

// A pending run of `tokenHash` on `board`, stored; its id.
inline std::string storeRun(server::BoardStore& store, const std::string& board, const std::string& tokenHash,
                            int kills, long long score, long long submittedMs) {
  server::NewRun r;
  r.id = online::freshToken();
  r.tokenHash = tokenHash;
  r.name = "P" + tokenHash.substr(0, 4);
  r.board = board;
  r.version = "test";
  r.nonce = online::freshToken();
  r.startJson = "{}";
  r.kills = kills;
  r.score = score;
  r.log = std::string("\0\1log", 5);
  r.submittedMs = submittedMs;
  EXPECT_EQ(store.insertRun(r), server::BoardStore::Insert::Inserted);
  return r.id;
}

// Stores a run and verifies it at once as the worker "cases"; its id.
inline std::string verifiedRun(server::BoardStore& store, const std::string& board, const std::string& tokenHash,
                               int kills, long long score, long long submittedMs) {
  const std::string id = storeRun(store, board, tokenHash, kills, score, submittedMs);
  const auto claimed = store.claimRun("cases", 60000);
  EXPECT_TRUE(claimed && claimed->run.id == id);
  EXPECT_TRUE(store.finishRun(id, "cases", true, "", false, submittedMs));
  return id;
}

inline void expectRanksAsCountingTheBoard(server::BoardStore& store) {
  const std::string board = "CASES" + online::freshToken().substr(0, 8);
  struct Best {
    long long kills = -1, score = 0, at = 0;
    std::string run;
  };
  std::map<std::string, Best> best;  // by token hash
  std::mt19937 random(11);
  // Few kills and scores and close times: ties of kills and score everywhere, some of the whole
  // key; and the largest kills and score a claim may have.
  std::vector<std::string> players;
  for (int i = 0; i < 120; ++i) players.push_back(online::freshToken());
  for (int i = 0; i < 300; ++i) {
    const std::string& player = players[random() % players.size()];
    int kills = static_cast<int>(random() % 4);
    long long score = 100 * static_cast<long long>(random() % 3);
    if (i % 97 == 5) kills = 100000000, score = 1000000000000LL;
    const long long at = 1000 + static_cast<long long>(i / 3);
    const std::string run = verifiedRun(store, board, player, kills, score, at);
    Best& b = best[player];
    if (kills > b.kills || (kills == b.kills && score > b.score)) b = {kills, score, at, run};
  }
  auto before = [](const Best& a, const Best& b) {
    return std::tie(b.kills, b.score, a.at) < std::tie(a.kills, a.score, b.at);  // more kills, score; earlier
  };
  // The listing: board order, then token hash.
  std::vector<std::pair<std::string, Best>> order(best.begin(), best.end());
  std::stable_sort(order.begin(), order.end(),
                   [&](const auto& a, const auto& b) { return before(a.second, b.second); });
  for (const auto& [player, b] : best) {
    int rank = 1;
    for (const auto& other : best) rank += before(other.second, b) ? 1 : 0;
    const auto view = store.run(b.run);
    ASSERT_TRUE(view);
    EXPECT_EQ(view->rank, rank) << player;
  }
  const auto top = store.top(board, 100);
  ASSERT_EQ(top.size(), 100u);
  for (std::size_t i = 0; i < top.size(); ++i) {
    EXPECT_EQ(top[i].run, order[i].second.run) << i;
    EXPECT_EQ(top[i].rank, static_cast<int>(i) + 1);
  }
  for (std::size_t at : {std::size_t{0}, std::size_t{1}, order.size() / 2, order.size() - 2, order.size() - 1}) {
    const auto around = store.around(board, order[at].first, 2);
    const std::size_t first = at < 2 ? 0 : at - 2, last = std::min(order.size() - 1, at + 2);
    ASSERT_EQ(around.size(), last - first + 1) << at;
    for (std::size_t i = 0; i < around.size(); ++i) {
      EXPECT_EQ(around[i].run, order[first + i].second.run) << at << " " << i;
      EXPECT_EQ(around[i].rank, static_cast<int>(first + i) + 1);
    }
  }
  EXPECT_TRUE(store.around(board, online::freshToken(), 2).empty());
  // A worse or equal run leaves the entry as it was; a run that was not the best has no rank.
  const auto& [player, b] = order.front();
  const std::string worse = verifiedRun(store, board, player, static_cast<int>(b.kills), b.score, 5000);
  EXPECT_EQ(store.run(worse)->rank, 0);
  EXPECT_EQ(store.run(b.run)->rank, 1);
}

inline void expectAWorkerWhoseLeaseRanOutStoresNothing(server::BoardStore& store) {
  const std::string board = "LEASE" + online::freshToken().substr(0, 8);
  const std::string player = online::freshToken();
  const std::string id = storeRun(store, board, player, 3, 300, 1);
  const auto first = store.claimRun("slow", 300);
  ASSERT_TRUE(first && first->run.id == id);
  EXPECT_FALSE(store.claimRun("other", 300)) << "taken while its lease runs";
  std::this_thread::sleep_for(std::chrono::milliseconds(600));
  const auto second = store.claimRun("quick", 60000);
  ASSERT_TRUE(second && second->run.id == id) << "the lease ran out: the run is taken again";
  EXPECT_FALSE(store.finishRun(id, "slow", true, "", false, 2)) << "the first worker no longer holds it";
  EXPECT_TRUE(store.finishRun(id, "quick", true, "", false, 3));
  EXPECT_FALSE(store.finishRun(id, "quick", true, "", false, 4)) << "a verdict is stored once";
  EXPECT_FALSE(store.claimRun("other", 300));
  const auto entries = store.top(board, 10);
  ASSERT_EQ(entries.size(), 1u);
  EXPECT_EQ(entries[0].run, id);
  // Counted once: a second player's equal run ranks second, not third.
  const std::string next = verifiedRun(store, board, online::freshToken(), 3, 300, 5);
  EXPECT_EQ(store.run(next)->rank, 2);
  // A worker whose lease ran out with no one taking the run over still gives its verdict.
  const std::string late = storeRun(store, board, online::freshToken(), 1, 0, 6);
  ASSERT_TRUE(store.claimRun("late", 100));
  std::this_thread::sleep_for(std::chrono::milliseconds(300));
  EXPECT_TRUE(store.finishRun(late, "late", false, "the replay: a reason", false, 7));
  EXPECT_EQ(store.run(late)->status, "rejected");
  EXPECT_EQ(store.run(late)->reason, "the replay: a reason");
}

}  // namespace testing_support
