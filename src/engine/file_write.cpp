#include "engine/file_write.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cstdio>
#include <cstring>
#include <system_error>
#include <vector>

#include "engine/scripts/store_dump.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

// The file's name in a message, cut and escaped like any outside value.
std::string shown(const fs::path& file) { return excerptForMessage(file.string()); }

std::string reason(const fs::path& file, const std::string& doing, int error) {
  return "cannot write " + shown(file) + ": " + doing + ": " + std::strerror(error);
}

// Writes all of `bytes`; the errno of the failure, or 0. A descriptor the shell left
// non-blocking (a pipe) is waited for.
int writeAll(int fd, std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t written = ::write(fd, bytes.data(), bytes.size());
    if (written < 0) {
      if (errno == EINTR) continue;
      if (errno == EAGAIN || errno == EWOULDBLOCK) {
        pollfd wait{fd, POLLOUT, 0};
        if (::poll(&wait, 1, -1) >= 0 || errno == EINTR) continue;
      }
      return errno;
    }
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

// The number N of "/dev/fd/N" or "/proc/self/fd/N", or -1.
int descriptorNumber(const std::string& path) {
  const std::string prefixes[] = {"/dev/fd/", "/proc/self/fd/", "/proc/" + std::to_string(::getpid()) + "/fd/"};
  for (const std::string& prefix : prefixes) {
    if (path.size() <= prefix.size() || path.compare(0, prefix.size(), prefix) != 0) continue;
    int number = -1;
    const char* end = path.data() + path.size();
    const auto [at, ec] = std::from_chars(path.data() + prefix.size(), end, number);
    return ec == std::errc() && at == end ? number : -1;
  }
  return -1;
}

constexpr int kNotInherited = -2;

// The descriptors the process was started with (the shell's redirections, a pipe of a process
// substitution), listed before main(): "/dev/fd/7" means one of these, never a file the game
// itself opened later under that number (its store).
const std::vector<int>& startDescriptors() {
  static const std::vector<int> open = [] {
    std::vector<int> candidates;
    std::error_code ec;
    for (fs::directory_iterator it("/proc/self/fd", ec), end; !ec && it != end; it.increment(ec)) {
      int number = -1;
      const std::string name = it->path().filename().string();
      if (std::from_chars(name.data(), name.data() + name.size(), number).ec == std::errc()) {
        candidates.push_back(number);
      }
    }
    if (candidates.empty()) {  // no /proc: the usual range
      for (int number = 0; number < 256; ++number) candidates.push_back(number);
    }
    std::vector<int> result;  // without the listing's own descriptor, closed by now
    for (int number : candidates)
      if (::fcntl(number, F_GETFD) != -1) result.push_back(number);
    std::sort(result.begin(), result.end());
    return result;
  }();
  return open;
}
[[maybe_unused]] const bool kStartDescriptorsListed = !startDescriptors().empty();

// The descriptor of this process that `file` names: /dev/stdin, /dev/stdout, /dev/stderr,
// /dev/fd/N, /proc/self/fd/N, or a link (or a chain of links) to one of them; kNotInherited for
// such a name of a descriptor the process was not started with; -1 for any other file. The last step of such a name is
// a link of the system's to the file the descriptor has open, which must not be followed: that file is the shell's to
// open and truncate, not ours.
int ownDescriptor(const fs::path& file) {
  constexpr int kMaxLinks = 40;  // the system's own limit on a chain of links
  std::error_code ec;
  fs::path at = fs::absolute(file, ec).lexically_normal();
  for (int links = 0; !ec && links <= kMaxLinks; ++links) {
    const std::string name = at.string();
    int number = descriptorNumber(name);
    if (name == "/dev/stdin") number = 0;
    if (name == "/dev/stdout") number = 1;
    if (name == "/dev/stderr") number = 2;
    if (number >= 0) {
      // A descriptor the process did not start with has nothing of the caller's behind it.
      const auto& open = startDescriptors();
      return std::binary_search(open.begin(), open.end(), number) ? number : kNotInherited;
    }
    if (!fs::is_symlink(fs::symlink_status(at, ec)) || ec) return -1;
    const fs::path target = fs::read_symlink(at, ec);
    at = (target.is_absolute() ? target : at.parent_path() / target).lexically_normal();
  }
  return -1;
}

// Writes to a descriptor the process already has open (the shell's redirection of standard
// output): at its offset, so that ">>" appends and ">" keeps what the shell truncated. Neither
// truncated nor closed.
std::string writeToDescriptor(const fs::path& file, int fd, std::string_view bytes) {
  struct stat open {};
  if (::fstat(fd, &open) != 0) return reason(file, "it is not open", errno);
  if (S_ISDIR(open.st_mode)) return "cannot write " + shown(file) + ": it is a folder";
  // What the game printed through the C and C++ streams so far comes first.
  std::fflush(nullptr);
  int error = writeAll(fd, bytes);
  if (error == 0 && S_ISREG(open.st_mode) && ::fsync(fd) != 0 && errno != EINVAL && errno != EROFS) error = errno;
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
  if (const int fd = ownDescriptor(file); fd >= 0) {
    return writeToDescriptor(file, fd, bytes);
  } else if (fd == kNotInherited) {
    return reason(file, "the process was not started with that descriptor open", EBADF);
  }
  std::error_code ec;
  fs::path target = file;
  if (fs::is_symlink(fs::symlink_status(file, ec))) {
    const fs::path resolved = fs::weakly_canonical(file, ec);
    if (!ec) target = resolved;
  }
  struct stat existing {};
  const bool exists = ::stat(target.c_str(), &existing) == 0;
  if (exists && S_ISDIR(existing.st_mode)) return "cannot write " + shown(file) + ": it is a folder";
  if (exists && !S_ISREG(existing.st_mode)) return writeInPlace(target, bytes);

  const fs::path folder = target.has_parent_path() ? target.parent_path() : fs::path(".");
  std::string pattern = (folder / ("." + target.filename().string() + ".tmp-XXXXXX")).string();
  const int fd = ::mkstemp(pattern.data());
  if (fd < 0) return reason(file, "cannot create a temporary file in " + shown(folder), errno);
  const fs::path temporary(pattern);
  int error = 0;
  std::string doing = "write";
  if (::fchmod(fd, exists ? (existing.st_mode & 07777) : newFileMode()) != 0) {
    error = errno;
    doing = "set the mode";
  }
  if (error == 0) error = writeAll(fd, bytes);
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
