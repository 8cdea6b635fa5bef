#pragma once
// What one enemy type is: one row of the battle's table of kinds. The rows are scene data (the
// battle's tuning holds them); the enemy template and the spawners are handed the same table, in
// which row i is type i + 1. Adding a type is one row there, plus its picture in the art.
//
// The table must outlive every tank and spawner that holds it: the game's is static scene data.

#include <span>
#include <string_view>

#include "engine/platform/draw_list.h"

namespace actors {

struct EnemyKind {
  float speedFactor = 1.0f;  // times the battle's base speed
  bool fastBullet = false;   // fires the fast bullet template, else the slow one
  int hitsToDestroy = 1;     // player bullets it takes; all but the last are absorbed
  /// The tint while it carries no power-up, by the hits it still absorbs (index 0: the last
  /// hit). Empty: the tank shows as drawn.
  std::span<const engine::Color> tintByHitsLeft;
  std::string_view look;  // the picture (animation clip) of the type
  float spawnWeight = 0;  // percent chance at the spawner's draw; the last row takes what is left
  int points = 0;         // added to the score when the tank is destroyed
};

/// The row of `type` (1 for the first), or null when `type` is outside the table.
inline const EnemyKind* kindOfType(std::span<const EnemyKind> kinds, int type) {
  if (type < 1 || static_cast<std::size_t>(type) > kinds.size()) return nullptr;
  return &kinds[static_cast<std::size_t>(type) - 1];
}

}  // namespace actors
