/*
 * Renames a file and its SQLite side files to unused names in the same folder, so the old bytes
 * survive while the original names become free. Both movers take a timestamped base from
 * `freeName`, which probes it together with its side-file names, and only then rename. Nothing
 * else may create those names in between.
 */
#include "engine/store/corrupt_file.h"

#include <array>
#include <ctime>
#include <string>

namespace engine {
namespace {

namespace fs = std::filesystem;

constexpr std::array<const char*, 3> kSideFileSuffixes = {"-wal", "-shm", "-journal"};

// `symlink_status` does not follow links, so a dangling link also counts as taken.
bool taken(const fs::path& path) { return fs::exists(fs::symlink_status(path)); }

fs::path withSuffix(const fs::path& path, const char* suffix) {
  fs::path result = path;
  result += suffix;
  return result;
}

std::string timestamp(std::chrono::system_clock::time_point when) {
  const std::time_t seconds = std::chrono::system_clock::to_time_t(when);
  std::tm local{};
  localtime_r(&seconds, &local);
  char text[32];
  std::strftime(text, sizeof text, "%Y%m%d-%H%M%S", &local);
  return text;
}

// The first "<name>.corrupt-<time>[-N]" whose own name and side-file names are all free.
fs::path freeName(const fs::path& file, const std::string& stamp) {
  const std::string base = file.string() + ".corrupt-" + stamp;
  for (int counter = 1;; ++counter) {
    fs::path candidate = counter == 1 ? fs::path(base) : fs::path(base + "-" + std::to_string(counter));
    bool free = !taken(candidate);
    // On POSIX a rename silently replaces an existing file, so one leftover "-wal" is enough to
    // reject the candidate.
    for (const char* suffix : kSideFileSuffixes) free = free && !taken(withSuffix(candidate, suffix));
    if (free) return candidate;
  }
}

}  // namespace

fs::path moveCorruptFileAside(const fs::path& file, std::chrono::system_clock::time_point when) {
  const fs::path target = freeName(file, timestamp(when));
  if (taken(file)) fs::rename(file, target);
  for (const char* suffix : kSideFileSuffixes) {
    const fs::path side = withSuffix(file, suffix);
    if (taken(side)) fs::rename(side, withSuffix(target, suffix));
  }
  return target;
}

fs::path moveSideFileAside(const fs::path& file, const char* suffix, std::chrono::system_clock::time_point when) {
  // The suffix goes on after the free name is chosen: "a.db" with "-wal" becomes
  // "a.db.corrupt-<time>-wal".
  const fs::path target = withSuffix(freeName(file, timestamp(when)), suffix);
  fs::rename(withSuffix(file, suffix), target);
  return target;
}

bool hasSideFiles(const fs::path& file) {
  for (const char* suffix : kSideFileSuffixes) {
    if (taken(withSuffix(file, suffix))) return true;
  }
  return false;
}

}  // namespace engine
