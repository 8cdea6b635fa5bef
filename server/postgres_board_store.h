#pragma once
// The board store in PostgreSQL (board_store.h), shared by any number of server and verify
// processes on any machines: the API's processes insert runs and read boards, the verify
// workers claim runs with FOR UPDATE SKIP LOCKED and a lease timed by the database's clock.
// A pool of connections serves the calling threads; a connection that broke is dropped and
// made again on the next call. The tables are made at the first start (under an advisory lock,
// so that processes starting together do not race).

#include <memory>
#include <string>

#include "server/board_store.h"

namespace server {

class PostgresBoardStore final : public BoardStore {
 public:
  /// Connects to `address` (a postgresql:// address) and makes the tables when missing; at most
  /// `connections` connections at once. Throws std::runtime_error (the address masked) when it
  /// cannot.
  PostgresBoardStore(const std::string& address, int connections);
  ~PostgresBoardStore() override;
  PostgresBoardStore(const PostgresBoardStore&) = delete;
  PostgresBoardStore& operator=(const PostgresBoardStore&) = delete;

  void issueNonce(const std::string& nonce, const std::string& tokenHash, long long nowMs) override;
  Insert insertRun(const NewRun& run) override;
  std::optional<PendingRun> claimRun(const std::string& worker, int leaseMs) override;
  bool finishRun(const std::string& id, const std::string& worker, bool verified, const std::string& reason,
                 bool untimed, long long nowMs) override;
  /// On a connection of its own that listens for new runs; one thread at a time (a worker's).
  void waitForRuns(int milliseconds) override;
  std::optional<RunView> run(const std::string& id) override;
  std::optional<std::string> verifiedLog(const std::string& id, std::string& board, std::string& name) override;
  std::vector<BoardEntry> top(const std::string& board, int top) override;
  std::vector<BoardEntry> around(const std::string& board, const std::string& tokenHash, int radius) override;

  struct Pool;

 private:
  std::unique_ptr<Pool> pool_;
};

}  // namespace server
