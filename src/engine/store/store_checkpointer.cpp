#include "engine/store/store_checkpointer.h"

#include <sqlite3.h>

#include <chrono>
#include <stdexcept>
#include <utility>

#include "engine/scripts/store_dump.h"

namespace engine {

StoreCheckpointer::StoreCheckpointer(const std::filesystem::path& file, std::string touchSql, bool synced)
    : touchSql_(std::move(touchSql)) {
  const int rc = sqlite3_open_v2(file.c_str(), &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX, nullptr);
  if (rc != SQLITE_OK) {
    const std::string message = db_ ? sqlite3_errmsg(db_) : sqlite3_errstr(rc);
    sqlite3_close(db_);
    throw std::runtime_error("cannot open a second connection to " + excerptForMessage(file.string()) + ": " + message);
  }
  // The store's own connection does the last full copy when it closes.
  sqlite3_db_config(db_, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
  sqlite3_wal_autocheckpoint(db_, 0);
  // The thread waits for a write of the game rather than the other way round: no busy wait.
  sqlite3_busy_timeout(db_, 0);
  // A connection learns that the file keeps a log at its first read; until then it has no
  // log to copy.
  const char* firstRead = synced ? "PRAGMA synchronous=NORMAL; SELECT count(*) FROM sqlite_schema"
                                 : "PRAGMA synchronous=OFF; SELECT count(*) FROM sqlite_schema";
  if (sqlite3_exec(db_, firstRead, nullptr, nullptr, nullptr) != SQLITE_OK) {
    const std::string message = sqlite3_errmsg(db_);
    sqlite3_close(db_);
    throw std::runtime_error("cannot read " + excerptForMessage(file.string()) + " on a second connection: " + message);
  }
  thread_ = std::thread([this] { run(); });
}

StoreCheckpointer::~StoreCheckpointer() {
  {
    std::lock_guard lock(mutex_);
    stopping_ = true;
  }
  wake_.notify_one();
  thread_.join();
  sqlite3_close(db_);
}

void StoreCheckpointer::request() {
  {
    std::lock_guard lock(mutex_);
    requested_ = true;
  }
  wake_.notify_one();
}

void StoreCheckpointer::syncSoon() {
  {
    std::lock_guard lock(mutex_);
    syncRequested_ = true;
  }
  wake_.notify_one();
}

long long StoreCheckpointer::synced() {
  std::lock_guard lock(mutex_);
  return synced_;
}

void StoreCheckpointer::syncLog() {
  // This connection's own handle of the log: syncing it makes durable every frame the store's
  // connection has appended so far, whichever handle wrote them.
  sqlite3_file* log = nullptr;
  if (sqlite3_file_control(db_, "main", SQLITE_FCNTL_JOURNAL_POINTER, &log) != SQLITE_OK || !log || !log->pMethods) {
    return;
  }
  if (const int rc = log->pMethods->xSync(log, SQLITE_SYNC_NORMAL); rc != SQLITE_OK) {
    std::lock_guard lock(mutex_);
    failure_ = std::string("syncing the log failed: ") + sqlite3_errstr(rc);
  }
}

void StoreCheckpointer::syncIfDue(std::unique_lock<std::mutex>& lock) {
  if (!syncRequested_ || std::chrono::steady_clock::now() - lastSync_ < kSyncSpacing) return;
  syncRequested_ = false;
  lock.unlock();
  syncLog();
  lock.lock();
  lastSync_ = std::chrono::steady_clock::now();
  ++synced_;
}

std::optional<std::string> StoreCheckpointer::takeFailure() {
  std::lock_guard lock(mutex_);
  std::optional<std::string> failure = std::move(failure_);
  failure_.reset();
  return failure;
}

long long StoreCheckpointer::completed() {
  std::lock_guard lock(mutex_);
  return completed_;
}

void StoreCheckpointer::run() {
  std::unique_lock lock(mutex_);
  for (;;) {
    if (stopping_) {
      // The last commits reach the disk before the store closes.
      if (syncRequested_) {
        lock.unlock();
        syncLog();
      }
      return;
    }
    syncIfDue(lock);
    if (!requested_) {
      // A sync asked for waits out the spacing since the last one; a checkpoint request, a
      // sync request or the end wakes the thread at once. The predicates look again before
      // blocking: a notice may have come while a sync ran with the mutex released.
      if (syncRequested_) {
        wake_.wait_until(lock, lastSync_ + kSyncSpacing, [this] { return requested_ || stopping_; });
      } else {
        wake_.wait(lock, [this] { return requested_ || stopping_ || syncRequested_; });
      }
      continue;
    }
    requested_ = false;
    lock.unlock();
    // Passes until the whole log is in the main file, then starts the log over, which keeps
    // it small. Frames written during a pass wait a moment for the next one, so a burst of
    // writes does not meet a busy disk.
    std::string message;
    int quietFrames = -1;  // the log's length when it was last found whole in the main file
    for (;;) {
      int logFrames = 0, copiedFrames = 0;
      const int rc = sqlite3_wal_checkpoint_v2(db_, nullptr, SQLITE_CHECKPOINT_PASSIVE, &logFrames, &copiedFrames);
      // A busy checkpoint (another copy running) simply waits for the next request.
      if (rc != SQLITE_OK) {
        if ((rc & 0xff) != SQLITE_BUSY) message = sqlite3_errmsg(db_);
        break;
      }
      if (copiedFrames >= logFrames) {
        if (logFrames <= 1) break;
        // Whole, and no write came since the last look: the game is quiet, so starting the
        // log over here (and syncing its new header) keeps no write waiting. Busy (the game
        // wrote after all) is fine: the next request tries again.
        if (logFrames == quietFrames) {
          sqlite3_exec(db_, touchSql_.c_str(), nullptr, nullptr, nullptr);
          break;
        }
        quietFrames = logFrames;
      } else {
        quietFrames = -1;
      }
      std::unique_lock pause(mutex_);
      if (wake_.wait_for(pause, std::chrono::milliseconds(3), [this] { return stopping_; })) break;
      syncIfDue(pause);  // a long copy keeps no commit waiting for its sync
    }
    lock.lock();
    ++completed_;
    if (!message.empty()) failure_ = message;
  }
}

}  // namespace engine
