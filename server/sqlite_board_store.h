#pragma once
// The board store in one SQLite file, for one server process (board_store.h). WAL,
// synchronous=NORMAL: a crash loses nothing committed. Every call locks the one connection.

#include <condition_variable>
#include <filesystem>
#include <mutex>

#include "server/board_store.h"

struct sqlite3;

namespace server {

class SqliteBoardStore final : public BoardStore {
 public:
  /// Opens or creates the file (a file of an older server gets its board counts once); throws
  /// std::runtime_error with the reason when it cannot.
  explicit SqliteBoardStore(const std::filesystem::path& file);
  ~SqliteBoardStore() override;
  SqliteBoardStore(const SqliteBoardStore&) = delete;
  SqliteBoardStore& operator=(const SqliteBoardStore&) = delete;

  void issueNonce(const std::string& nonce, const std::string& tokenHash, long long nowMs) override;
  Insert insertRun(const NewRun& run) override;
  std::optional<PendingRun> claimRun(const std::string& worker, int leaseMs) override;
  bool finishRun(const std::string& id, const std::string& worker, bool verified, const std::string& reason,
                 bool untimed, long long nowMs) override;
  void waitForRuns(int milliseconds) override;
  std::optional<RunView> run(const std::string& id) override;
  std::optional<std::string> verifiedLog(const std::string& id, std::string& board, std::string& name) override;
  std::vector<BoardEntry> top(const std::string& board, int top) override;
  std::vector<BoardEntry> around(const std::string& board, const std::string& tokenHash, int radius) override;

 private:
  void upgradeOlderFile();
  void applyRankDeltas(const std::string& board, const std::string& before, const std::string& after);
  int entriesBefore(const std::string& board, const std::string& key);
  std::mutex mutex_;
  std::condition_variable runInserted_;
  long long inserted_ = 0;  // runs inserted, for waitForRuns
  sqlite3* db_ = nullptr;
};

}  // namespace server
