#include "engine/world/random.h"

namespace engine {

int Random::intInclusive(int lo, int hi) {
  if (hi <= lo) return lo;
  const std::uint64_t span = static_cast<std::uint64_t>(static_cast<std::int64_t>(hi) - lo) + 1;
  // Rejection keeps every value equally likely; the same on every standard library.
  const std::uint64_t limit = UINT64_MAX - UINT64_MAX % span;
  std::uint64_t r;
  do r = generator_();
  while (r >= limit);
  return static_cast<int>(lo + static_cast<std::int64_t>(r % span));
}

float Random::floatInclusive(float lo, float hi) {
  if (hi <= lo) return lo;
  // 24 random bits over [0, 2^24]: both ends reachable.
  const std::uint64_t r = generator_() % ((1u << 24) + 1);
  return lo + (hi - lo) * static_cast<float>(static_cast<double>(r) / (1u << 24));
}

}  // namespace engine
