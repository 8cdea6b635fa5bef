#pragma once
// Small vector types and angle helpers shared by the engine and the game.

#include <cmath>

namespace engine {

inline constexpr float kPi = 3.14159265358979323846f;
inline constexpr float kDegreesToRadians = kPi / 180.0f;

struct Vec2 {
  float x = 0, y = 0;
  friend Vec2 operator+(Vec2 a, Vec2 b) { return {a.x + b.x, a.y + b.y}; }
  friend Vec2 operator-(Vec2 a, Vec2 b) { return {a.x - b.x, a.y - b.y}; }
  friend Vec2 operator*(Vec2 a, float s) { return {a.x * s, a.y * s}; }
  friend bool operator==(Vec2, Vec2) = default;
  float length() const { return std::sqrt(x * x + y * y); }
};

struct Vec3 {
  float x = 0, y = 0, z = 0;
  Vec2 xy() const { return {x, y}; }
  friend bool operator==(Vec3, Vec3) = default;
};

/// cos and sin of a whole number of quarter turns, 0 to 8, from a table rather than the C
/// library's cosf/sinf, which differ between libraries (the desktop's glibc, the browser's musl):
/// a battle must come out the same on every build. The values are those of the float angle
/// `degrees * kDegreesToRadians` rounded correctly (cos 90° is -0x1.777a5cp-25, not 0), which
/// glibc gives too: the desktop's results stay as they were.
struct QuarterTurn {
  float cos, sin;
};
inline constexpr QuarterTurn kQuarterTurns[9] = {
    {1.0f, 0.0f},
    {-0x1.777a5cp-25f, 1.0f},
    {-1.0f, -0x1.777a5cp-24f},
    {0x1.99bc5cp-27f, -1.0f},
    {1.0f, 0x1.777a5cp-23f},
    {0x1.2aa70cp-23f, 1.0f},
    {-1.0f, -0x1.99bc5cp-26f},
    {-0x1.3774eep-22f, -1.0f},
    {1.0f, 0x1.777a5cp-22f},
};

/// cos and sin of `degrees`: from kQuarterTurns for a whole number of quarter turns up to two
/// full turns either way (every angle a tank, a bullet or a field object takes), else the C
/// library's.
inline QuarterTurn cosSinOfDegrees(float degrees) {
  const float turns = std::nearbyint(degrees / 90.0f);
  if (turns * 90.0f == degrees && std::fabs(turns) <= 8.0f) {
    const QuarterTurn q = kQuarterTurns[static_cast<int>(std::fabs(turns))];
    return {q.cos, turns < 0 ? -q.sin : q.sin};  // cos is even, sin odd, also for their floats
  }
  const float r = degrees * kDegreesToRadians;
  return {std::cos(r), std::sin(r)};
}

/// Turns v counter-clockwise by `degrees`.
inline Vec2 rotated(Vec2 v, float degrees) {
  if (degrees == 0) return v;  // most of the field never turns
  const QuarterTurn t = cosSinOfDegrees(degrees);
  return {v.x * t.cos - v.y * t.sin, v.x * t.sin + v.y * t.cos};
}

/// The unit vector an object faces at `degrees`: its own up axis (angle 0 faces +y).
inline Vec2 facing(float degrees) { return rotated({0.0f, 1.0f}, degrees); }

}  // namespace engine
