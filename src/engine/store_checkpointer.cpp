/*
 * Runs passive checkpoints of the log on a thread with its own connection. request() sets a flag
 * under the mutex and wakes run(), which copies with the mutex released and then records the
 * outcome for takeFailure() and completed(). The destructor sets the stop flag and joins the
 * thread before it closes the connection, since run() uses that connection.
 */
#include "engine/store_checkpointer.h"

#include <sqlite3.h>

#include <stdexcept>

namespace engine {

StoreCheckpointer::StoreCheckpointer(const std::filesystem::path& file) {
  const int rc = sqlite3_open_v2(file.c_str(), &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX, nullptr);
  if (rc != SQLITE_OK) {
    const std::string message = db_ ? sqlite3_errmsg(db_) : sqlite3_errstr(rc);
    sqlite3_close(db_);
    throw std::runtime_error("cannot open a second connection to " + file.string() + ": " + message);
  }
  // The store's own connection does the last full copy when it closes.
  sqlite3_db_config(db_, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
  sqlite3_wal_autocheckpoint(db_, 0);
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

std::optional<std::string> StoreCheckpointer::takeFailure() {
  std::lock_guard lock(mutex_);
  // A moved-from optional still holds a value, so without the reset below the next call would
  // report a failure again.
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
    wake_.wait(lock, [this] { return requested_ || stopping_; });
    if (stopping_) return;
    // Cleared before the copy, so a request made while it runs leads to another pass.
    requested_ = false;
    lock.unlock();
    const int rc = sqlite3_wal_checkpoint_v2(db_, nullptr, SQLITE_CHECKPOINT_PASSIVE, nullptr, nullptr);
    const std::string message = rc == SQLITE_OK ? std::string() : sqlite3_errmsg(db_);
    lock.lock();
    ++completed_;
    // A busy checkpoint (another copy running) is simply retried at the next request.
    if (rc != SQLITE_OK && (rc & 0xff) != SQLITE_BUSY) failure_ = message;
  }
}

}  // namespace engine
