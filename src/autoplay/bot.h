#pragma once
// The autoplay bot's mind: from one sight of the field it chooses what a player would do this
// frame, a direction key to hold (or none), whether to press fire, and which stock button to
// press. It keeps only what a player remembers: how long it has held a direction without
// getting anywhere, the places it gave up on that way, and when it last pressed each stock
// button.
//
// In order of urgency it answers an enemy bullet flying at its tank (shoots it down, or dodges,
// or puts on a helmet), presses stock buttons when enemies close on the base, shoots any enemy
// it can hit along its row or column (never with the base in the line), and otherwise drives:
// to enemies near the base or aiming at it along a line without metal first, then to a pickup,
// then to the nearest place in line with an enemy (or, with none in reach, to the enemy itself),
// shooting through the bricks in its way. A place it has driven and shot at for a while without
// getting on (its shot opens a brick only half a tile wide) it leaves out of its ways for some
// seconds, so it tries the line beside. With nothing to do it waits in front of the base. The
// same sights give the same choices: no randomness.

#include <array>
#include <optional>
#include <vector>

#include "autoplay/field_sight.h"

namespace autoplay {

/// The lattice of places a tank's centre can stand on: whole units, one unit in from the field's
/// edge (a tank is two units wide).
struct Lattice {
  static constexpr int kMinX = static_cast<int>(FieldSight::kField.left) + 1;
  static constexpr int kMaxX = static_cast<int>(FieldSight::kField.right) - 1;
  static constexpr int kMinY = static_cast<int>(FieldSight::kField.bottom) + 1;
  static constexpr int kMaxY = static_cast<int>(FieldSight::kField.top) - 1;
  static constexpr int kColumns = kMaxX - kMinX + 1;
  static constexpr int kRows = kMaxY - kMinY + 1;
  static constexpr int kNodes = kColumns * kRows;
};

/// What the four cells under a tank standing on a place of the lattice hold.
struct Footprint {
  bool blocked = false;  // metal, water, the base or outside the field
  int bricks = 0;
  bool water = false;
};

struct BotMove {
  int direction = 0;  // a direction code of actors/tank_moves.h; 0 holds no key
  bool fire = false;
  int stock = -1;  // place in the power-up table of the stock button to press, or -1
  friend bool operator==(const BotMove&, const BotMove&) = default;
};

class Bot {
 public:
  /// The move for `sight`, `seconds` after the one before.
  BotMove decide(const FieldSight& sight, float seconds);

 private:
  struct Threat {
    int from = 0;       // the direction the bullet comes from
    float seconds = 0;  // until it reaches the tank
  };
  std::optional<Threat> threat(const FieldSight& sight) const;
  std::optional<int> stockToUse(const FieldSight& sight, const std::optional<Threat>& danger);
  BotMove drive(const FieldSight& sight);
  /// The shortest ways from a place over the standable places: reach_, came_ and cost_.
  void findWays(int startX, int startY);

  float clock_ = 0;    // seconds of battle seen
  float seconds_ = 0;  // since the sight before
  std::array<float, 5> lastUse_{-1e9f, -1e9f, -1e9f, -1e9f, -1e9f};
  engine::Vec2 lastAt_;
  int lastDirection_ = 0;
  float stuck_ = 0;  // seconds the held direction has not moved the tank
  // Places it drove and shot at in vain (a brick its shots no longer reach, a tank in the
  // way), kept out of its ways for a while.
  struct GaveUp {
    int x = 0, y = 0;
    float until = 0;
  };
  std::vector<GaveUp> gaveUp_;

  // The buffers of the shortest ways, kept from one decision to the next so that a decision
  // allocates nothing. The footprints are worked out again only when the walls changed, the ways
  // only when the walls, the places to stand on or the start changed.
  decltype(FieldSight::cells) placesOf_{};  // the walls the footprints were worked out for
  bool placesKnown_ = false;
  std::array<Footprint, Lattice::kNodes> places_{};
  std::array<bool, Lattice::kNodes> standable_{};
  std::array<int, Lattice::kNodes> reach_{};
  std::array<int, Lattice::kNodes> came_{};
  std::array<float, Lattice::kNodes> cost_{};
  std::vector<std::vector<int>> buckets_;  // one list of places per cost
  bool waysKnown_ = false;
  int waysFromX_ = 0, waysFromY_ = 0;
  std::array<bool, Lattice::kNodes> waysStandable_{};
};

}  // namespace autoplay
