#pragma once
// The leaderboard's data, whichever database keeps it: nonces issued to players, runs with their
// logs and verdicts, the queue of runs waiting for a verify worker, and per board each player's
// best verified run. The API and the verify workers speak only this interface; one file holds
// each database's side of it (sqlite_board_store.cpp, postgres_board_store.cpp). Every
// statement takes its values as bound parameters; no text from a request is ever part of SQL.
//
// Any thread may call; writes are committed before a call returns.
//
// Ranking: kills, then score, then the run submitted first (rank_key.h). A player's entry is
// replaced only by a better verified run of the same player (more kills, or as many and more
// score). A rank is one more than the entries strictly before, found through the board's counts
// in a bounded number of steps, however long the board.
//
// The queue: a worker claims the oldest pending run that no one holds, for a lease of a given
// length; if the worker dies, the lease runs out and another takes the run again. A verdict is
// stored only by the worker that still holds the run's lease, and only while the run is pending,
// so a run is counted once, however many workers took it.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace server {

struct NewRun {
  std::string id;         // public, random
  std::string tokenHash;  // sha256 of the player token
  std::string name;
  std::string board;
  std::string version;
  std::string nonce;
  std::uint64_t seed = 0;         // the one the token and the nonce give
  std::uint64_t claimedSeed = 0;  // the one the submission named
  std::string startJson;          // the starting state as submitted
  int waves = 0, kills = 0;
  long long score = 0;
  std::string log;  // packed bytes
  long long submittedMs = 0;
};

struct PendingRun {
  NewRun run;
  std::optional<std::string> nonceOwner;  // the token hash the nonce was issued to, if it was issued
  long long nonceIssuedMs = 0;
};

struct RunView {
  std::string id, status, reason, board, name;
  int waves = 0, kills = 0;
  long long score = 0;
  bool untimed = false;
  int rank = 0;  // of the player's best on the board, when this run is it; else 0
};

struct BoardEntry {
  int rank = 0;
  std::string name;
  int kills = 0;
  long long score = 0;
  std::string run;
  bool untimed = false;
};

class BoardStore {
 public:
  virtual ~BoardStore() = default;

  /// Records a nonce issued to the player of `tokenHash` now.
  virtual void issueNonce(const std::string& nonce, const std::string& tokenHash, long long nowMs) = 0;

  enum class Insert { Inserted, NonceUsed };
  /// Stores a run as pending; a nonce that a pending or verified run already used is refused (a
  /// rejected run leaves its nonce free: it proved nothing, and a copy of it proves nothing more).
  virtual Insert insertRun(const NewRun& run) = 0;

  /// Leases the oldest pending run that has no live lease to `worker` for `leaseMs`.
  virtual std::optional<PendingRun> claimRun(const std::string& worker, int leaseMs) = 0;
  /// Ends a run's verification: verified (it enters the board if it is the player's best) or
  /// rejected with `reason`. False, and nothing stored, when `worker` no longer holds the lease or
  /// the run has its verdict already.
  virtual bool finishRun(const std::string& id, const std::string& worker, bool verified, const std::string& reason,
                         bool untimed, long long nowMs) = 0;
  /// Returns when a run may be waiting for a worker, or after `milliseconds`.
  virtual void waitForRuns(int milliseconds) = 0;

  virtual std::optional<RunView> run(const std::string& id) = 0;
  /// The packed log of a verified run.
  virtual std::optional<std::string> verifiedLog(const std::string& id, std::string& board, std::string& name) = 0;
  /// The first `top` entries of a board.
  virtual std::vector<BoardEntry> top(const std::string& board, int top) = 0;
  /// The entries around the best of the player of `tokenHash` (`radius` on each side), empty when
  /// the player has none on the board. Entries of one key are listed by token hash.
  virtual std::vector<BoardEntry> around(const std::string& board, const std::string& tokenHash, int radius) = 0;
};

}  // namespace server
