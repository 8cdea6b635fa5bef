#pragma once
// Fixture: class-wide fields, two of them left out of the list beside.

#include <array>

class Volumes {
 public:
  static inline float Music = 0.0f;
  static inline int Effects = 0;
};

struct Gauges {
  static inline float Music = 0.0f;
};

class Pad {
 public:
  static inline std::array<int, 2> flags{};
  static inline int& Up = flags[0];
  static inline int& Down = flags[1];
};
