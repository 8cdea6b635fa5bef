/*
 * Turns an entry's result into a sortable hex key and works out which prefix counts to read for a
 * rank or to change for a new key. rankRanges and rankCountSql belong together: the ranges fill
 * the query's parameters in the same order. rankDeltas keeps the counts those ranges add up.
 */
#include "server/rank_key.h"

#include <algorithm>
#include <tuple>

namespace server {

namespace {

void appendHex(std::string& out, unsigned long long value, int bytes) {
  static constexpr char kDigits[] = "0123456789abcdef";
  for (int b = bytes - 1; b >= 0; --b) {
    const auto byte = static_cast<unsigned>((value >> (8 * b)) & 0xFF);
    out += kDigits[byte >> 4];
    out += kDigits[byte & 0xF];
  }
}

long long clamp(long long v, long long hi) { return std::clamp(v, 0LL, hi); }

}  // namespace

std::string rankKey(long long kills, long long score, long long atMs) {
  std::string key;
  key.reserve(2 * kRankKeyBytes);
  // 3 kills give fffffffc and 2 give fffffffd, so more kills sort first. Clamping keeps the
  // subtraction from going negative.
  appendHex(key, static_cast<unsigned long long>(kMaxRankKills - clamp(kills, kMaxRankKills)), 4);
  appendHex(key, static_cast<unsigned long long>(kMaxRankScore - clamp(score, kMaxRankScore)), 6);
  appendHex(key, static_cast<unsigned long long>(clamp(atMs, (1LL << 48) - 1)), 6);
  return key;
}

std::vector<RankRange> rankRanges(const std::string& key) {
  std::vector<RankRange> ranges;
  ranges.reserve(kRankKeyBytes);
  for (std::size_t d = 0; d < kRankKeyBytes; ++d) {
    const std::string parent = key.substr(0, 2 * d);
    // For a key starting 0a1b, depth 2 covers 0a00 up to but not including 0a1b.
    ranges.push_back({static_cast<int>(d) + 1, parent + "00", key.substr(0, 2 * d + 2)});
  }
  return ranges;
}

std::vector<RankDelta> rankDeltas(const std::string& before, const std::string& after) {
  std::vector<RankDelta> deltas;
  for (std::size_t d = 1; d <= kRankKeyBytes; ++d) {
    const std::string from = before.empty() ? std::string() : before.substr(0, 2 * d);
    const std::string to = after.empty() ? std::string() : after.substr(0, 2 * d);
    if (from == to) continue;
    if (!from.empty()) deltas.push_back({static_cast<int>(d), from, -1});
    if (!to.empty()) deltas.push_back({static_cast<int>(d), to, +1});
  }
  // The new prefix may be smaller than the old one, so pushing order is not enough.
  std::sort(deltas.begin(), deltas.end(), [](const RankDelta& a, const RankDelta& b) {
    return std::tie(a.depth, a.prefix) < std::tie(b.depth, b.prefix);
  });
  return deltas;
}

std::string rankCountSql(const std::string& countsTable, std::string (*marker)(int)) {
  std::string sql = "SELECT COALESCE(SUM(n), 0) FROM (";
  // Range 0 uses markers 2 to 4 and range 15 uses 47 to 49.
  for (int d = 0; d < static_cast<int>(kRankKeyBytes); ++d) {
    if (d > 0) sql += " UNION ALL ";
    sql += "SELECT n FROM " + countsTable + " WHERE board = " + marker(1) + " AND depth = " + marker(2 + 3 * d) +
           " AND prefix >= " + marker(3 + 3 * d) + " AND prefix < " + marker(4 + 3 * d);
  }
  return sql + ") AS before_key";
}

}  // namespace server
