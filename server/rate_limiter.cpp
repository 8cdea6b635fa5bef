/*
 * Decides whether one more call for a key fits in its minute, and counts the call only when it
 * does.
 */
#include "server/rate_limiter.h"

namespace server {

bool RateLimiter::allow(const std::string& key, long long nowMs) {
  const long long minute = nowMs / 60000;
  std::lock_guard lock(mutex_);
  auto it = windows_.find(key);
  if (it == windows_.end()) {
    if (windows_.size() >= kMaxKeys)
      std::erase_if(windows_, [minute](const auto& w) { return w.second.minute != minute; });
    // Refuses new keys only; one already in the table is still counted.
    if (windows_.size() >= kMaxKeys) return false;
    it = windows_.emplace(key, Window{minute, 0}).first;
  }
  Window& w = it->second;
  if (w.minute != minute) w = {minute, 0};
  if (w.count >= perMinute_) return false;
  ++w.count;
  return true;
}

}  // namespace server
