#pragma once
// Requests counted per key (a client address, a player token) in windows of one minute: `allow`
// says whether one more fits under the limit of the key's current window. Thread-safe. Keys of
// windows that are over are dropped when the table grows past kMaxKeys, so a flood of new keys
// cannot grow it without bound (past that, new keys are refused until old windows end).

#include <cstddef>
#include <mutex>
#include <string>
#include <unordered_map>

namespace server {

class RateLimiter {
 public:
  static constexpr std::size_t kMaxKeys = 100000;
  explicit RateLimiter(int perMinute) : perMinute_(perMinute) {}
  bool allow(const std::string& key, long long nowMs);

 private:
  struct Window {
    long long minute = 0;
    int count = 0;
  };
  int perMinute_;
  std::mutex mutex_;
  std::unordered_map<std::string, Window> windows_;
};

}  // namespace server
