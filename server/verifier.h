#pragma once
// The embedded verify worker: one thread that takes the oldest pending run from the database,
// gives its verdict (verify_run.h) and stores it, until none is left, then sleeps until woken
// (a submission) or a second has passed. One thread, since a replay uses the game's process-wide
// fields.

#include <condition_variable>
#include <filesystem>
#include <mutex>
#include <string>
#include <thread>

#include "server/board_db.h"

namespace server {

class Verifier {
 public:
  Verifier(BoardDb& db, std::string version, std::filesystem::path replayStore);
  ~Verifier();  // stops after the run it is replaying
  Verifier(const Verifier&) = delete;
  Verifier& operator=(const Verifier&) = delete;

  void wake();

 private:
  void loop();
  BoardDb& db_;
  std::string version_;
  std::filesystem::path replayStore_;
  std::mutex mutex_;
  std::condition_variable wake_;
  bool woken_ = false, stop_ = false;
  std::thread thread_;
};

}  // namespace server
