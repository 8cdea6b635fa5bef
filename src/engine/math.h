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

/// Turns v counter-clockwise by `degrees`.
inline Vec2 rotated(Vec2 v, float degrees) {
  if (degrees == 0) return v;  // most of the field never turns
  float r = degrees * kDegreesToRadians;
  float c = std::cos(r), s = std::sin(r);
  return {v.x * c - v.y * s, v.x * s + v.y * c};
}

/// The unit vector an object faces at `degrees`: its own up axis (angle 0 faces +y).
inline Vec2 facing(float degrees) { return rotated({0.0f, 1.0f}, degrees); }

}  // namespace engine
