#pragma once
// The one shared random generator. Seeded at start-up (with --seed, or from the system); game
// code draws from it and never seeds it. A battle recorded for the leaderboard starts it over
// from the battle's own seed (reseed), so that its replay draws the same numbers.

#include <cstdint>
#include <random>

namespace engine {

class Random {
 public:
  explicit Random(std::uint64_t seed) : seed_(seed), generator_(seed) {}
  /// The seed it started from (a recording notes it, so the run can be repeated).
  std::uint64_t seed() const { return seed_; }
  /// Starts the sequence over from `seed`, as if constructed with it.
  void reseed(std::uint64_t seed) {
    seed_ = seed;
    generator_.seed(seed);
  }

  /// A whole number from lo to hi, both included (hi < lo gives lo).
  int intInclusive(int lo, int hi);
  /// A float from lo to hi, both included.
  float floatInclusive(float lo, float hi);

 private:
  std::uint64_t seed_;
  std::mt19937_64 generator_;
};

}  // namespace engine
