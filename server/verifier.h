#pragma once
// A verify worker: claims the oldest pending run of the store's queue under a lease, gives its
// verdict (verify_run.h) and stores it, until none is left, then waits for a new run (or a
// second). One worker per process at a time, since a replay uses the game's process-wide
// fields: the SQLite server runs one on a thread of its own (Verifier), a verify process one in
// each of its children (verify_workers.h).

#include <atomic>
#include <filesystem>
#include <string>
#include <thread>

#include "server/board_store.h"

namespace server {

/// "HOST:PID", the name a worker's leases carry.
std::string workerName();

class VerifyWorker {
 public:
  VerifyWorker(BoardStore& store, std::string version, std::filesystem::path replayStore, int leaseMs);
  /// Verifies runs until `stop` is set (checked between runs and at least four times a second).
  void run(const std::atomic<bool>& stop);

 private:
  BoardStore& store_;
  std::string version_;
  std::filesystem::path replayStore_;
  int leaseMs_;
  std::string name_;
};

/// A worker on a thread of its own for the life of the object (the embedded server).
class Verifier {
 public:
  Verifier(BoardStore& store, std::string version, std::filesystem::path replayStore, int leaseMs);
  ~Verifier();  // stops after the run it is replaying
  Verifier(const Verifier&) = delete;
  Verifier& operator=(const Verifier&) = delete;

 private:
  VerifyWorker worker_;
  std::atomic<bool> stop_{false};
  std::thread thread_;
};

}  // namespace server
