/*
 * Replaces a file through a synced temporary file and a rename, or writes straight into a target
 * that is not a regular file. Both ways share one write loop and carry on as errno values, turned
 * into text only on return. The first error is the one reported; later steps are skipped, but the
 * descriptor is still closed.
 */
#include "engine/file_write.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <system_error>

namespace engine {
namespace {

namespace fs = std::filesystem;

std::string reason(const fs::path& file, const std::string& doing, int error) {
  return "cannot write " + file.string() + ": " + doing + ": " + std::strerror(error);
}

// Writes all of `bytes`; the errno of the failure, or 0.
int writeAll(int fd, std::string_view bytes) {
  // A write may take only part: of 10 bytes it may accept 4, and the next turn offers the other 6.
  // A signal before any byte was taken just repeats the call.
  while (!bytes.empty()) {
    const ssize_t written = ::write(fd, bytes.data(), bytes.size());
    if (written < 0) {
      if (errno == EINTR) continue;
      return errno;
    }
    // Without this, a write that takes nothing would loop forever.
    if (written == 0) return EIO;
    bytes.remove_prefix(static_cast<std::size_t>(written));
  }
  return 0;
}

std::string writeInPlace(const fs::path& file, std::string_view bytes) {
  const int fd = ::open(file.c_str(), O_WRONLY | O_TRUNC | O_CLOEXEC | O_NONBLOCK);
  if (fd < 0) return reason(file, "open", errno);
  // Back to blocking writes: O_NONBLOCK only kept the open of a pipe without reader from hanging.
  ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
  int error = writeAll(fd, bytes);
  // Pipes and terminals can't be synced and answer EINVAL or EROFS, which is no failure here.
  if (error == 0 && ::fsync(fd) != 0 && errno != EINVAL && errno != EROFS) error = errno;
  if (::close(fd) != 0 && error == 0) error = errno;
  return error == 0 ? std::string() : reason(file, "write", error);
}

// The umask can only be read by setting it, so it is put back at once. A mask of 022 gives 0644.
mode_t newFileMode() {
  const mode_t mask = ::umask(0);
  ::umask(mask);
  return 0666 & ~mask;
}

}  // namespace

std::string writeWholeFile(const fs::path& file, std::string_view bytes) {
  std::error_code ec;
  fs::path target = file;
  // Renaming over the link itself would replace the link, so the path it leads to becomes the
  // target.
  if (fs::is_symlink(fs::symlink_status(file, ec))) {
    const fs::path resolved = fs::weakly_canonical(file, ec);
    if (!ec) target = resolved;
  }
  struct stat existing {};
  const bool exists = ::stat(target.c_str(), &existing) == 0;
  if (exists && S_ISDIR(existing.st_mode)) return "cannot write " + file.string() + ": it is a folder";
  if (exists && !S_ISREG(existing.st_mode)) return writeInPlace(target, bytes);

  // The same folder means the same file system, which rename needs. A bare file name has an empty
  // parent path, hence ".".
  const fs::path folder = target.has_parent_path() ? target.parent_path() : fs::path(".");
  // For "out/a.png" this is "out/.a.png.tmp-XXXXXX"; mkstemp overwrites the X's in this string, so
  // the real name is known only after the call.
  std::string pattern = (folder / ("." + target.filename().string() + ".tmp-XXXXXX")).string();
  const int fd = ::mkstemp(pattern.data());
  if (fd < 0) return reason(file, "cannot create a temporary file in " + folder.string(), errno);
  const fs::path temporary(pattern);
  int error = 0;
  std::string doing = "write";
  // mkstemp creates the file with mode 0600, so the wanted mode must be set explicitly.
  if (::fchmod(fd, exists ? (existing.st_mode & 07777) : newFileMode()) != 0) {
    error = errno;
    doing = "set the mode";
  }
  if (error == 0) error = writeAll(fd, bytes);
  // Synced before the rename, so the target's name never refers to data that has not reached the
  // disk.
  if (error == 0 && ::fsync(fd) != 0) {
    error = errno;
    doing = "sync";
  }
  if (::close(fd) != 0 && error == 0) {
    error = errno;
    doing = "close";
  }
  if (error == 0 && ::rename(temporary.c_str(), target.c_str()) != 0) {
    error = errno;
    doing = "rename the temporary file over it";
  }
  if (error != 0) {
    ::unlink(temporary.c_str());
    return reason(file, doing, error);
  }
  return {};
}

}  // namespace engine
