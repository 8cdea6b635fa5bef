#pragma once
// The leaderboard's data in one SQLite file: nonces issued to players, runs with their logs and
// verdicts, and per board each player's best verified run. Every statement is prepared once and
// takes its values as bound parameters; no text from a request is ever part of the SQL.
//
// Thread rule: every call locks the one connection; any thread may call. Writes are committed
// before a call returns (WAL, synchronous=NORMAL: a crash loses nothing committed).
//
// Ranking: kills, then score, then the run submitted first. A player's board entry is
// replaced only by a better verified run of the same player.

#include <cstdint>
#include <filesystem>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

struct sqlite3;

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

class BoardDb {
 public:
  /// Opens or creates the file; throws std::runtime_error with the reason when it cannot.
  explicit BoardDb(const std::filesystem::path& file);
  ~BoardDb();
  BoardDb(const BoardDb&) = delete;
  BoardDb& operator=(const BoardDb&) = delete;

  /// Records a nonce issued to the player of `tokenHash` now.
  void issueNonce(const std::string& nonce, const std::string& tokenHash, long long nowMs);

  enum class Insert { Inserted, NonceUsed };
  /// Stores a run as pending; a nonce that a pending or verified run already used is refused (a
  /// rejected run leaves its nonce free: it proved nothing, and a copy of it proves nothing more).
  Insert insertRun(const NewRun& run);

  /// The oldest pending run, with what is known of its nonce.
  std::optional<PendingRun> nextPending();
  /// Ends a run's verification: verified (it enters the board if it is the player's best) or
  /// rejected with `reason`.
  void finishRun(const std::string& id, bool verified, const std::string& reason, bool untimed, long long nowMs);

  std::optional<RunView> run(const std::string& id);
  /// The packed log of a verified run.
  std::optional<std::string> verifiedLog(const std::string& id, std::string& board, std::string& name);
  /// The first `top` entries of a board.
  std::vector<BoardEntry> top(const std::string& board, int top);
  /// The entries around the best of the player of `tokenHash` (`radius` on each side), empty when
  /// the player has none on the board.
  std::vector<BoardEntry> around(const std::string& board, const std::string& tokenHash, int radius);
  /// Runs waiting for their verdict.
  int pendingCount();

 private:
  int rankOf(const std::string& board, int kills, long long score, long long atMs);
  std::mutex mutex_;
  sqlite3* db_ = nullptr;
};

}  // namespace server
