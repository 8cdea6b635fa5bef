#pragma once
// What the player's tank and the enemy tanks share about moving on the field: the direction
// codes (the digits of a numeric keypad), the angle of each, the speed-limit test along a
// direction, and snapping onto the whole-unit grid when a tank turns.

#include <cmath>

#include "engine/math.h"
#include "engine/world/object.h"

namespace actors {

inline constexpr int kDirUp = 8;
inline constexpr int kDirDown = 2;
inline constexpr int kDirLeft = 4;
inline constexpr int kDirRight = 6;

/// The tank's angle for a direction code: up 0, left 90, down 180, right 270 degrees; any other
/// code faces up.
constexpr float angleOf(int direction) {
  switch (direction) {
    case kDirLeft: return 90.0f;
    case kDirDown: return 180.0f;
    case kDirRight: return 270.0f;
    default: return 0.0f;
  }
}

/// Whether velocity `v` is past `limit` along `direction`; false for a code that is no
/// direction.
constexpr bool pastSpeedLimit(int direction, engine::Vec2 v, float limit) {
  switch (direction) {
    case kDirUp: return v.y > limit;
    case kDirDown: return v.y < -limit;
    case kDirLeft: return v.x < -limit;
    case kDirRight: return v.x > limit;
    default: return false;
  }
}

/// Keeps only the velocity component along `direction` (up and down: no x; left and right: no y).
constexpr engine::Vec2 lockedToAxis(int direction, engine::Vec2 v) {
  if (direction == kDirUp || direction == kDirDown) return {0.0f, v.y};
  if (direction == kDirLeft || direction == kDirRight) return {v.x, 0.0f};
  return v;
}

/// Rounds to the nearest whole number, halves to the even one (2.5 -> 2, 3.5 -> 4): nearbyint
/// under the default rounding mode, which the game never changes.
inline float snapToWhole(float value) { return std::nearbyint(value); }

/// Moves `tank` (and its body, at once) onto the whole-unit grid, depth 0.
inline void snapToGrid(engine::Object& tank) {
  const engine::Vec3 p = tank.position();
  tank.setPosition(engine::Vec3{snapToWhole(p.x), snapToWhole(p.y), 0.0f});
}

}  // namespace actors
