#pragma once
// What the autoplay bot sees of a battle: the same things a player sees on the screen, read
// from the scene by tag and transform only. Walls as a grid of unit cells, the base, the tanks
// with the way they face, the enemy bullets with the way they fly (from where they were the
// frame before, as an eye would tell), the pickups, whether the force field shows, and which
// stock buttons are usable. Nothing a tank or bullet keeps to itself (its next decision, its
// timers, its hit count) is read.
//
// look() walks the whole scene once; it allocates only for its lists. A scene without a battle
// gives a sight with no player tank and an empty field. A FieldWatch gives the same sights frame
// after frame for a fraction of the cost: it walks the scene again only when its structure
// changed, and otherwise reads the positions of the moving things it found last time.

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "actors/tank_moves.h"
#include "core/powerup_kinds.h"
#include "engine/math.h"
#include "engine/world/object.h"
#include "engine/world/world.h"
#include "levels/level_grid.h"

namespace engine {
class SpriteRenderer;
class UiButton;
}  // namespace engine

namespace autoplay {

/// What stands on one unit cell of the field.
enum class Cell : std::uint8_t { Open, Brick, Metal, Water, Base };

/// A tank on the field: where it stands and the direction code it faces (actors/tank_moves.h).
struct SeenTank {
  engine::ObjectId id = 0;
  engine::Vec2 at;
  int facing = actors::kDirUp;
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
  // The field in unit cells (30 x 26); cell (c, r) covers x in [kLeft + c, kLeft + c + 1] and y
  // in [kBottom + r, kBottom + r + 1]. Outside the field counts as metal.
  static constexpr levels::WorldRect kField = levels::fieldRect();
  static constexpr int kColumns = static_cast<int>(kField.width());
  static constexpr int kRows = static_cast<int>(kField.height());
  static constexpr float kLeft = kField.left;
  static constexpr float kBottom = kField.bottom;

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

/// The sights of one battle frame after frame: each the same as look() with the sight before it.
/// While the world's structure stays as it was at the last look (World::structureVersion), the
/// walls and the list of tanks, bullets, pickups, the base and the stock buttons stand as they
/// were found, and only their positions, angles and flags are read again. When it changed but
/// no root's tree with walls did (Object::treeVersion: a bullet fired, an explosion gone), only
/// the trees that changed or hold moving things are walked again. That the walls need no reading
/// holds because the field's pieces (brick, metal, water, the base) never move: they are fixed
/// colliders, made and removed but never moved.
class FieldWatch {
 public:
  /// The sight of `world` now, `seconds` after the last one (the first has no bullet flights).
  /// Valid until the next call.
  const FieldSight& look(const engine::World& world, float seconds);
  /// Forgets the last sight: the next one is a first.
  void reset();

  /// What one root's tree gave the last walk: walls (brick, metal, water, the base), moving
  /// things and flags (tanks, bullets, pickups, the force field), both, or nothing.
  struct Tree {
    enum class Kind : std::uint8_t { Nothing, Walls, Finds, Mixed };
    engine::ObjectId id = 0;
    std::uint64_t version = 0;  // its Object::treeVersion() then
    Kind kind = Kind::Nothing;
  };
  /// What the last walk found, in the order of the walk.
  struct Walk {
    const engine::Object* player = nullptr;  // the last "Player" found
    const engine::Object* base = nullptr;    // the last "Finish" found
    std::vector<const engine::Object*> enemies, enemyBullets, pickups;
    std::vector<const engine::SpriteRenderer*> forceFields;
    int playerBullets = 0;
    std::array<const engine::UiButton*, core::kPowerupCount> stock{};
    int marks = 0, finds = 0;            // walls marked and things found so far, to tell what each tree gave
    std::vector<Tree> trees, lastTrees;  // the roots in order, now and at the look before
    template <typename T>
    void found(std::vector<T>& list, T thing) {
      list.push_back(thing);
      ++finds;
    }
  };

 private:
  FieldSight sights_[2];  // the last sight and the one made now, in turn
  int current_ = 0;       // the last sight's place
  bool hasBefore_ = false;
  Walk walk_;
  std::weak_ptr<engine::World* const> world_;  // the world walked; a new one, even at the same address, is walked
  std::uint64_t version_ = 0;
};

}  // namespace autoplay
