#pragma once
// What the autoplay bot sees of a battle: the same things a player sees on the screen, read
// from the scene by tag and transform only. Walls as a grid of unit cells, the base, the tanks
// with the way they face, the enemy bullets with the way they fly (from where they were the
// frame before, as an eye would tell), the pickups, whether the force field shows, and which
// stock buttons are usable. Nothing a tank or bullet keeps to itself (its next decision, its
// timers, its hit count) is read.
//
// look() walks the whole scene once; it allocates only for its lists. A scene without a battle
// gives a sight with no player tank and an empty field.

#include <array>
#include <cstdint>
#include <vector>

#include "core/powerup_kinds.h"
#include "engine/math.h"
#include "engine/world/object.h"
#include "engine/world/world.h"

namespace autoplay {

/// What stands on one unit cell of the field.
enum class Cell : std::uint8_t { Open, Brick, Metal, Water, Base };

/// A tank on the field: where it stands and the direction code it faces (8 up, 2 down, 4 left,
/// 6 right).
struct SeenTank {
  engine::ObjectId id = 0;
  engine::Vec2 at;
  int facing = 8;
  friend bool operator==(const SeenTank&, const SeenTank&) = default;
};

/// An enemy bullet; `velocity` is its move since the last sight, per second; zero on the first
/// sight of it.
struct SeenBullet {
  engine::ObjectId id = 0;
  engine::Vec2 at;
  engine::Vec2 velocity;
  friend bool operator==(const SeenBullet&, const SeenBullet&) = default;
};

/// The stock buttons are the power-up table's, in its order (the battle screen's); these are the
/// places of the five kinds the bot knows.
enum Stock : int {
  kKaska = core::powerupIndex(core::PowerupEffect::Invincibility),
  kTimer = core::powerupIndex(core::PowerupEffect::FreezeEnemies),
  kLopata = core::powerupIndex(core::PowerupEffect::FortifyBase),
  kBomba = core::powerupIndex(core::PowerupEffect::DestroyEnemies),
  kLife = core::powerupIndex(core::PowerupEffect::ExtraLife),
};

struct FieldSight {
  // The field is 30 x 26 unit cells; cell (c, r) covers x in [kLeft + c, kLeft + c + 1] and y in
  // [kBottom + r, kBottom + r + 1]. Outside the field counts as metal.
  static constexpr int kColumns = 30;
  static constexpr int kRows = 26;
  static constexpr float kLeft = -13.0f;
  static constexpr float kBottom = -13.0f;

  std::array<Cell, std::size_t{kColumns} * kRows> cells{};
  bool hasPlayer = false;
  SeenTank player;
  bool shielded = false;  // the force field shows
  std::vector<SeenTank> enemies;
  std::vector<SeenBullet> enemyBullets;
  int playerBullets = 0;
  std::vector<engine::Vec2> pickups;
  bool hasBase = false;
  engine::Vec2 base;
  std::array<bool, core::kPowerupCount> stockUsable{};
  int lives = 0;  // the spare lives the counter shows

  Cell at(int column, int row) const {
    if (column < 0 || row < 0 || column >= kColumns || row >= kRows) return Cell::Metal;
    return cells[static_cast<std::size_t>(row) * kColumns + static_cast<std::size_t>(column)];
  }
  friend bool operator==(const FieldSight&, const FieldSight&) = default;

  /// The cell under a world point.
  Cell atPoint(engine::Vec2 p) const;
};

/// The direction code a tank turned by `angle` degrees faces.
int facingOf(float angle);

/// Reads the battle on `world` as a player sees it; `before` (the sight of the frame before, or
/// null) tells how the enemy bullets move, over `seconds` since then.
FieldSight look(const engine::World& world, const FieldSight* before, float seconds);

}  // namespace autoplay
