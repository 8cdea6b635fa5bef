#pragma once
// A board's order as one key, and the counts that give a rank without counting the board.
//
// The key of an entry is 16 bytes written as 32 lower-case hex digits: kills and score each
// subtracted from their largest value (so more comes first), then the time of the run, all big
// end first. Comparing two keys as strings (byte by byte, the "C" order) is the board's order:
// kills, then score, then the earlier run. Equal keys are a tie and share a rank.
//
// The counts: for every byte-prefix of every key on a board (depth 1 to 16 bytes), how many
// entries start with it. The entries strictly before a key K are, for each depth d, those under
// K's first d-1 bytes whose d-th byte is smaller than K's: one range of at most 255 counts per
// depth, 16 depths, whatever the size of the board. An entry's change touches one count a depth.

#include <cstddef>
#include <string>
#include <vector>

namespace server {

inline constexpr std::size_t kRankKeyBytes = 16;
inline constexpr long long kMaxRankKills = 0xFFFFFFFFLL;
inline constexpr long long kMaxRankScore = (1LL << 48) - 1;

/// The key of an entry; kills, score and time are clamped to what the key holds.
std::string rankKey(long long kills, long long score, long long atMs);

/// The counts of depth `depth` (1 to 16) in [lo, hi) to add up for the entries before a key.
struct RankRange {
  int depth = 0;
  std::string lo, hi;
};
/// The 16 ranges whose counts add up to the number of entries whose key is smaller than `key`.
std::vector<RankRange> rankRanges(const std::string& key);

/// One count to change by `delta`.
struct RankDelta {
  int depth = 0;
  std::string prefix;
  int delta = 0;
};
/// The counts that change when an entry's key goes from `before` ("" for a new entry) to `after`
/// ("" for an entry removed), in (depth, prefix) order: every writer takes them in that order,
/// so two writers never wait for each other in a circle.
std::vector<RankDelta> rankDeltas(const std::string& before, const std::string& after);

/// One SELECT of the sum of the counts of a board in the 16 ranges, its parameters numbered
/// from 1 with `marker(n)` ("?n" for SQLite, "$n" for PostgreSQL): the board, then depth, lo
/// and hi of each range in the order rankRanges gives.
std::string rankCountSql(const std::string& countsTable, std::string (*marker)(int));

}  // namespace server
