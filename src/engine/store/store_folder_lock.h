#pragma once
// The lock a game takes on its data folder before it opens the store, so that a second game on
// the same folder refuses to start instead of writing over what the first one saves (each keeps
// its own copy of the values: the last to write a key would win, and a purchase of the one would
// undo the coins of the other).
//
// It is an advisory lock (flock) on the folder itself, held by an open descriptor: the system
// lets go of it when the process ends in any way, so a killed game leaves no stale lock behind,
// and no file is added to the folder. The descriptor is not inherited across exec. A read-only
// store (Store::openReadOnly) needs no lock.

#include <filesystem>
#include <memory>

namespace engine {

class StoreFolderLock {
 public:
  /// Locks `folder` for this process. Null when another process holds its lock (another game
  /// runs on it); throws std::runtime_error with one line when the folder can't be opened.
  /// A second lock of the same folder in one process is refused too.
  static std::unique_ptr<StoreFolderLock> take(const std::filesystem::path& folder);

  /// Lets go of the lock.
  ~StoreFolderLock();
  StoreFolderLock(const StoreFolderLock&) = delete;
  StoreFolderLock& operator=(const StoreFolderLock&) = delete;

 private:
  explicit StoreFolderLock(int fd) : fd_(fd) {}
  int fd_;
};

}  // namespace engine
