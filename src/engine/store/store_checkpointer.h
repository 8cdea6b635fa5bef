#pragma once
// Copies a store's write-ahead log into its main file on a thread of its own, so that no
// write of the game waits for the copy and its syncs; and makes each commit durable soon after
// it returned by syncing the log on the same thread (a commit alone is safe from a kill of the
// process, not from a power cut: the store runs with synchronous=NORMAL).
//
// It holds a second connection to the same file. A passive checkpoint never blocks the
// writer and is safe at any moment: a kill or a power cut in the middle leaves the log
// whole, and the next open finishes the copy. Owned by the store; destroying it waits for
// a copy in progress and closes the connection. `request` may be called from the thread
// that owns the store only. A failed checkpoint is kept as a message for the store to log
// on its own thread (the log is not shared between threads).

#include <chrono>
#include <condition_variable>
#include <filesystem>
#include <mutex>
#include <optional>
#include <string>
#include <thread>

struct sqlite3;

namespace engine {

class StoreCheckpointer {
 public:
  /// Opens the second connection; throws std::runtime_error when it can't. `touchSql` is a
  /// statement that rewrites a page without changing anything; once the whole log is in the
  /// main file, the thread runs it so that the log starts over here: the first write of a
  /// new log syncs its header, and that sync then costs the game's writes nothing. Unless
  /// `synced`, its copies sync nothing either (the store is thrown away after the run).
  StoreCheckpointer(const std::filesystem::path& file, std::string touchSql, bool synced = true);
  ~StoreCheckpointer();
  StoreCheckpointer(const StoreCheckpointer&) = delete;
  StoreCheckpointer& operator=(const StoreCheckpointer&) = delete;

  /// Wakes the thread for one checkpoint; several requests before it runs make one.
  void request();
  /// Asks the thread to sync the log, so that every commit made so far survives a power cut.
  /// Syncs start at least kSyncSpacing apart (a slider dragged commits every frame); one that
  /// is asked for during a sync follows it. Returns at once.
  void syncSoon();
  /// Log syncs finished so far (for tests and benchmarks).
  long long synced();

  static constexpr std::chrono::milliseconds kSyncSpacing{40};
  /// The last checkpoint failure not yet taken, if any.
  std::optional<std::string> takeFailure();
  /// Checkpoints finished so far (for tests and benchmarks).
  long long completed();

 private:
  void run();
  void syncLog();  // on the thread, without the mutex held
  // On the thread, with the mutex held: syncs when one is asked for and its time has come.
  void syncIfDue(std::unique_lock<std::mutex>& lock);

  sqlite3* db_ = nullptr;
  std::string touchSql_;
  std::mutex mutex_;
  std::condition_variable wake_;
  bool requested_ = false;
  bool syncRequested_ = false;
  std::chrono::steady_clock::time_point lastSync_{};
  long long synced_ = 0;
  bool stopping_ = false;
  long long completed_ = 0;
  std::optional<std::string> failure_;
  std::thread thread_;
};

}  // namespace engine
