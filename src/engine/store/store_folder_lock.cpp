/*
 * Opens the data folder, takes an exclusive flock on that descriptor without waiting, and hands it
 * to an object whose destructor closes it.
 */
#include "engine/store/store_folder_lock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <stdexcept>
#include <string>
#include <system_error>

#include "engine/scripts/store_dump.h"

namespace engine {

std::unique_ptr<StoreFolderLock> StoreFolderLock::take(const std::filesystem::path& folder) {
  const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) {
    throw std::runtime_error("cannot open the data folder " + excerptForMessage(folder.string()) +
                             " to lock it: " + std::system_category().message(errno));
  }
  int rc = 0;
  do {
    // A signal can interrupt the call, so EINTR tries again; LOCK_NB makes a lock held elsewhere
    // answer at once instead of blocking.
    rc = ::flock(fd, LOCK_EX | LOCK_NB);
  } while (rc != 0 && errno == EINTR);
  if (rc == 0) return std::unique_ptr<StoreFolderLock>(new StoreFolderLock(fd));
  // close may overwrite errno, so it is kept first.
  const int error = errno;
  ::close(fd);
  if (error == EWOULDBLOCK) return nullptr;
  throw std::runtime_error("cannot lock the data folder " + excerptForMessage(folder.string()) + ": " +
                           std::system_category().message(error));
}

StoreFolderLock::~StoreFolderLock() { ::close(fd_); }

}  // namespace engine
