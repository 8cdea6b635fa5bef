/*
 * Creates a folder with a unique name under the system's temporary directory and deletes it,
 * contents included, on destruction.
 */
#include "harness/temp_folder.h"

#include <unistd.h>

#include <atomic>
#include <chrono>

namespace testing_support {

TempFolder::TempFolder() {
  static std::atomic<int> counter{0};
  auto stamp = std::chrono::steady_clock::now().time_since_epoch().count();
  path_ = std::filesystem::temp_directory_path() / ("tankwaves-test-" + std::to_string(getpid()) + "-" +
                                                    std::to_string(stamp) + "-" + std::to_string(counter++));
  std::filesystem::create_directories(path_);
}

TempFolder::~TempFolder() {
  // Receives a failed delete instead of an exception, which would end the process if it left the
  // destructor.
  std::error_code ignored;
  std::filesystem::remove_all(path_, ignored);
}

}  // namespace testing_support
