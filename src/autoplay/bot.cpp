#include "autoplay/bot.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <limits>
#include <utility>

#include "actors/tank_moves.h"

namespace autoplay {

namespace {

using actors::kDirDown;
using actors::kDirLeft;
using actors::kDirRight;
using actors::kDirUp;
using engine::Vec2;

constexpr int kDirections[] = {kDirUp, kDirLeft, kDirRight, kDirDown};
constexpr float kTankRadius = 0.9f;
constexpr float kLaneHalf = 1.15f;      // a tank's radius and a bullet's
constexpr float kBulletWatch = 1.4f;    // how far beside the tank a bullet still counts
constexpr float kThreatSeconds = 1.2f;  // a bullet closer than this in time is answered
constexpr float kHelmetSeconds = 0.4f;  // a bullet this close with no other answer: helmet
constexpr float kBaseAlarm = 10.0f;     // enemies this close to the base come first
constexpr int kMaxBrickCells = 4;       // bricks a shot line may cross (two deep)
constexpr int kEntryRows = 10;          // from here up enemies enter and shoot at close range
constexpr float kGiveUpSeconds = 2.0f;  // driven and shot at this long without a move: give up
constexpr float kGiveUpFor = 8.0f;      // seconds a given-up place stays out of the ways

constexpr int kMinX = Lattice::kMinX, kMaxX = Lattice::kMaxX, kMinY = Lattice::kMinY, kMaxY = Lattice::kMaxY;
constexpr int kLatticeColumns = Lattice::kColumns;
constexpr int kNodes = Lattice::kNodes;

struct Point {
  int x = 0, y = 0;
  friend bool operator==(Point, Point) = default;
};

Vec2 step(int direction) {
  switch (direction) {
    case kDirUp: return {0, 1};
    case kDirDown: return {0, -1};
    case kDirLeft: return {-1, 0};
    case kDirRight: return {1, 0};
    default: return {0, 0};
  }
}
Point stepPoint(Point p, int direction) {
  const Vec2 s = step(direction);
  return {p.x + static_cast<int>(s.x), p.y + static_cast<int>(s.y)};
}
bool vertical(int direction) { return direction == kDirUp || direction == kDirDown; }
// Up and right count up their axis, down and left count down.
bool forward(int direction) { return direction == kDirUp || direction == kDirRight; }
int opposite(int direction) {
  switch (direction) {
    case kDirUp: return kDirDown;
    case kDirDown: return kDirUp;
    case kDirLeft: return kDirRight;
    case kDirRight: return kDirLeft;
    default: return 0;
  }
}
// The two directions across `direction`: left then right, or up then down.
std::array<int, 2> across(int direction) {
  return vertical(direction) ? std::array<int, 2>{kDirLeft, kDirRight} : std::array<int, 2>{kDirUp, kDirDown};
}

Point nearestPoint(Vec2 p) { return {static_cast<int>(std::lround(p.x)), static_cast<int>(std::lround(p.y))}; }
bool onLattice(Point p) { return p.x >= kMinX && p.x <= kMaxX && p.y >= kMinY && p.y <= kMaxY; }
int indexOf(Point p) { return (p.y - kMinY) * kLatticeColumns + (p.x - kMinX); }
Point pointOf(int index) { return {index % kLatticeColumns + kMinX, index / kLatticeColumns + kMinY}; }

float baseDistance(const FieldSight& sight, Vec2 p) {
  if (!sight.hasBase) return 1e9f;
  return std::max(std::fabs(p.x - sight.base.x), std::fabs(p.y - sight.base.y));
}

// The four cells a tank standing on `p` covers.
Footprint footprint(const FieldSight& sight, Point p) {
  Footprint f;
  if (!onLattice(p)) {
    f.blocked = true;
    return f;
  }
  const int c = p.x - static_cast<int>(FieldSight::kLeft) - 1;
  const int r = p.y - static_cast<int>(FieldSight::kBottom) - 1;
  for (int dr = 0; dr < 2; ++dr)
    for (int dc = 0; dc < 2; ++dc) switch (sight.at(c + dc, r + dr)) {
        case Cell::Open: break;
        case Cell::Brick: ++f.bricks; break;
        case Cell::Water:
          f.water = true;
          f.blocked = true;
          break;
        case Cell::Metal:
        case Cell::Base: f.blocked = true; break;
      }
  return f;
}

// What a bullet fired from `from` along `direction` meets: the distance to the first metal or
// the field's edge, whether the base stands in the line before that, and the bricks on the way.
struct Lane {
  float blockAt = 1e9f;
  bool base = false;
  // Distances of the bricks, nearest first: a lane crosses at most every cell of a row or column
  // and the one outside, which is metal.
  std::array<float, std::max(FieldSight::kColumns, FieldSight::kRows) + 1> bricks{};
  int brickCount = 0;
  int bricksBefore(float distance) const {
    return static_cast<int>(
        std::count_if(bricks.begin(), bricks.begin() + brickCount, [&](float b) { return b < distance; }));
  }
};
Lane scanLane(const FieldSight& sight, Vec2 from, int direction) {
  Lane lane;
  const bool up = vertical(direction);
  const float sign = forward(direction) ? 1.0f : -1.0f;
  const float lateral = std::round(up ? from.x : from.y);
  const float along = up ? from.y : from.x;
  const float origin = up ? FieldSight::kBottom : FieldSight::kLeft;
  const int side0 = static_cast<int>(lateral - (up ? FieldSight::kLeft : FieldSight::kBottom)) - 1;
  int cell = sign > 0 ? static_cast<int>(std::floor(along + 1.0f - origin))
                      : static_cast<int>(std::ceil(along - 1.0f - origin)) - 1;
  for (;; cell += static_cast<int>(sign)) {
    const float distance =
        sign > 0 ? (static_cast<float>(cell) + origin) - along : along - (static_cast<float>(cell) + 1.0f + origin);
    bool brick = false;
    for (int s = 0; s < 2; ++s) {
      const Cell c = up ? sight.at(side0 + s, cell) : sight.at(cell, side0 + s);
      if (c == Cell::Metal) {
        lane.blockAt = std::min(lane.blockAt, distance);
      } else if (c == Cell::Base) {
        lane.base = true;
        lane.blockAt = std::min(lane.blockAt, distance);
      } else if (c == Cell::Brick) {
        brick = true;
      }
    }
    if (lane.blockAt < 1e9f) break;
    if (brick) lane.bricks[static_cast<std::size_t>(lane.brickCount++)] = distance;
  }
  return lane;
}

// How far along `direction` from `from` the centre of `target` lies, if it stands in the line.
std::optional<float> inLine(Vec2 from, int direction, Vec2 target, float half) {
  const bool up = vertical(direction);
  const float lateral = std::fabs(up ? target.x - std::round(from.x) : target.y - std::round(from.y));
  const float sign = forward(direction) ? 1.0f : -1.0f;
  const float along = ((up ? target.y - from.y : target.x - from.x)) * sign;
  if (lateral >= half || along <= 0) return std::nullopt;
  return along;
}

// The nearest enemy a shot along `direction` would hit, through at most kMaxBrickCells bricks.
bool hitsEnemy(const FieldSight& sight, Vec2 from, int direction, const Lane& lane) {
  for (const SeenTank& e : sight.enemies) {
    const auto along = inLine(from, direction, e.at, kLaneHalf);
    if (!along) continue;
    const float front = *along - kTankRadius;
    if (front < lane.blockAt && lane.bricksBefore(front) <= kMaxBrickCells) return true;
  }
  return false;
}

// An enemy facing the base along a line with no metal before it: its shots dig their way to
// the base, however far off it stands.
bool aimsAtBase(const FieldSight& sight, const SeenTank& e) {
  if (!sight.hasBase || !inLine(e.at, e.facing, sight.base, kLaneHalf)) return false;
  return scanLane(sight, e.at, e.facing).base;
}

// Enemies that come before everything else: close to the base, or aiming at it.
bool threatensBase(const FieldSight& sight, const SeenTank& e) {
  return baseDistance(sight, e.at) < kBaseAlarm || aimsAtBase(sight, e);
}

}  // namespace

std::optional<Bot::Threat> Bot::threat(const FieldSight& sight) const {
  std::optional<Threat> nearest;
  const Vec2 me = sight.player.at;
  for (const SeenBullet& b : sight.enemyBullets) {
    const Vec2 v = b.velocity;
    if (v.length() < 1.0f) continue;
    const bool up = std::fabs(v.y) > std::fabs(v.x);
    const float speed = up ? std::fabs(v.y) : std::fabs(v.x);
    const float lateral = up ? std::fabs(b.at.x - me.x) : std::fabs(b.at.y - me.y);
    const float toward = up ? (me.y - b.at.y) * (v.y > 0 ? 1.0f : -1.0f) : (me.x - b.at.x) * (v.x > 0 ? 1.0f : -1.0f);
    if (lateral >= kBulletWatch || toward < -0.5f) continue;
    const int from = up ? (v.y < 0 ? kDirUp : kDirDown) : (v.x < 0 ? kDirRight : kDirLeft);
    // A wall between stops the bullet first.
    const Lane lane = scanLane(sight, me, from);
    const float gap = std::max(0.0f, toward - kTankRadius);
    if (lane.blockAt < gap || lane.bricksBefore(gap) > 0) continue;
    const Threat t{from, gap / speed};
    if (!nearest || t.seconds < nearest->seconds) nearest = t;
  }
  return nearest;
}

std::optional<int> Bot::stockToUse(const FieldSight& sight, const std::optional<Threat>& danger) {
  auto ready = [&](int kind, float pause) { return sight.stockUsable[kind] && clock_ - lastUse_[kind] >= pause; };
  float closest = 1e9f;
  int near = 0;
  for (const SeenTank& e : sight.enemies) {
    const float d = baseDistance(sight, e.at);
    closest = std::min(closest, d);
    near += d < kBaseAlarm ? 1 : 0;
  }
  std::optional<int> use;
  if (sight.lives == 0 && ready(kLife, 2.0f))
    use = kLife;
  else if (danger && danger->seconds < kHelmetSeconds && !sight.shielded && sight.playerBullets > 0 &&
           ready(kKaska, 1.0f))
    use = kKaska;
  else if (closest < 8.0f && ready(kLopata, 20.0f))
    use = kLopata;
  else if ((closest < 4.5f || near >= 3) && ready(kBomba, 1.0f))
    use = kBomba;
  else if (closest < 6.0f && !sight.stockUsable[kBomba] && ready(kTimer, 8.5f))
    use = kTimer;
  if (use) lastUse_[*use] = clock_;
  return use;
}

BotMove Bot::decide(const FieldSight& sight, float seconds) {
  clock_ += seconds;
  seconds_ = seconds;
  BotMove move;
  if (!sight.hasPlayer) return move;
  const auto danger = threat(sight);
  if (auto use = stockToUse(sight, danger)) move.stock = *use;
  const Vec2 me = sight.player.at;
  const bool canFire = sight.playerBullets == 0;

  // A bullet on its way: shoot it down, or step out of its line.
  if (danger && danger->seconds < kThreatSeconds && !sight.shielded) {
    const Lane lane = scanLane(sight, me, danger->from);
    if (canFire && !lane.base) {
      move.direction = danger->from;
      move.fire = true;
      return move;
    }
    const Point here = nearestPoint(me);
    for (int side : across(danger->from)) {
      const Footprint f = footprint(sight, stepPoint(here, side));
      if (!f.blocked && f.bricks == 0) {
        move.direction = side;
        lastDirection_ = side;
        return move;
      }
    }
  }

  // An enemy close in line and facing this way while the tank's own shot is still flying: out
  // of its line before it fires.
  if (!canFire && !sight.shielded)
    for (int direction : kDirections) {
      bool facedBy = false;
      for (const SeenTank& e : sight.enemies) {
        const auto along = inLine(me, direction, e.at, kLaneHalf);
        facedBy = facedBy || (along && *along < 8.0f && e.facing == opposite(direction));
      }
      const Lane lane = scanLane(sight, me, direction);
      if (!facedBy || hitsEnemy(sight, me, direction, lane) == false) continue;
      const Point here = nearestPoint(me);
      for (int side : across(direction)) {
        const Footprint f = footprint(sight, stepPoint(here, side));
        if (!f.blocked && f.bricks == 0) {
          move.direction = side;
          lastDirection_ = side;
          return move;
        }
      }
    }

  // An enemy in line: the way the tank faces first, then the others in a fixed order.
  const int order[5] = {sight.player.facing, kDirUp, kDirLeft, kDirRight, kDirDown};
  for (int direction : order) {
    const Lane lane = scanLane(sight, me, direction);
    if (lane.base || !hitsEnemy(sight, me, direction, lane)) continue;
    if (canFire) {
      move.direction = direction;
      move.fire = true;
      return move;
    }
    if (direction == sight.player.facing) return move;  // wait for the shot in flight
  }

  const BotMove driven = drive(sight);
  move.direction = driven.direction;
  move.fire = driven.fire && canFire;
  return move;
}

void Bot::findWays(int startX, int startY) {
  const Point start{startX, startY};
  constexpr int kUnreached = std::numeric_limits<int>::max();
  std::array<int, kNodes>& reach = reach_;
  std::array<int, kNodes>& came = came_;
  std::array<float, kNodes>& cost = cost_;
  const std::array<Footprint, kNodes>& places = places_;
  const std::array<bool, kNodes>& standable = standable_;
  reach.fill(kUnreached);
  came.fill(-1);
  // The buckets in use are the first `costs`; those past it keep their room for later decisions.
  for (std::vector<int>& bucket : buckets_) bucket.clear();
  if (buckets_.empty()) buckets_.resize(1);
  std::size_t costs = 1;
  if (onLattice(start)) {
    reach[static_cast<std::size_t>(indexOf(start))] = 0;
    buckets_[0].push_back(indexOf(start));
  }
  for (std::size_t c = 0; c < costs; ++c) {
    for (std::size_t k = 0; k < buckets_[c].size(); ++k) {
      const int i = buckets_[c][k];
      if (reach[static_cast<std::size_t>(i)] != static_cast<int>(c)) continue;
      for (int d : kDirections) {
        const Point n = stepPoint(pointOf(i), d);
        if (!onLattice(n)) continue;
        const auto ni = static_cast<std::size_t>(indexOf(n));
        if (!standable[ni]) continue;
        const int next = static_cast<int>(c) + 1 + 2 * places[ni].bricks + (n.y >= kEntryRows ? 4 : 0);
        if (next < reach[ni]) {
          reach[ni] = next;
          came[ni] = i;
          costs = std::max(costs, static_cast<std::size_t>(next) + 1);
          if (buckets_.size() < costs) buckets_.resize(costs);
          buckets_[static_cast<std::size_t>(next)].push_back(static_cast<int>(ni));
        }
      }
    }
  }
  for (std::size_t i = 0; i < cost.size(); ++i)
    cost[i] = reach[i] == kUnreached ? std::numeric_limits<float>::infinity() : static_cast<float>(reach[i]);
}

BotMove Bot::drive(const FieldSight& sight) {
  BotMove move;
  const Vec2 me = sight.player.at;
  const Point start = nearestPoint(me);

  // Shortest ways over the lattice; a place with bricks costs the shots that clear it, and the
  // bricks round the base are never shot. Costs are small whole numbers, so one bucket per cost
  // replaces a heap.
  // The cells are bytes: compared as such (array== goes cell by cell, a good part of a decision).
  static_assert(sizeof(placesOf_) == sizeof(sight.cells) && sizeof(Cell) == 1);
  const bool wallsChanged = !placesKnown_ || std::memcmp(placesOf_.data(), sight.cells.data(), sizeof(placesOf_)) != 0;
  if (wallsChanged) {
    for (int i = 0; i < kNodes; ++i) places_[static_cast<std::size_t>(i)] = footprint(sight, pointOf(i));
    placesOf_ = sight.cells;
    placesKnown_ = true;
  }
  const std::array<Footprint, kNodes>& places = places_;
  std::array<bool, kNodes>& standable = standable_;
  for (int i = 0; i < kNodes; ++i) {
    const Point p = pointOf(i);
    const Footprint& f = places[static_cast<std::size_t>(i)];
    standable[static_cast<std::size_t>(i)] =
        !f.blocked && !(f.bricks > 0 && baseDistance(sight, {static_cast<float>(p.x), static_cast<float>(p.y)}) < 3.5f);
  }
  std::erase_if(gaveUp_, [&](const GaveUp& g) { return g.until <= clock_; });
  for (const GaveUp& g : gaveUp_)
    if (onLattice({g.x, g.y})) standable[static_cast<std::size_t>(indexOf({g.x, g.y}))] = false;
  const std::array<int, kNodes>& came = came_;
  const std::array<float, kNodes>& cost = cost_;
  // The ways depend on the walls, the places to stand on and the start alone: the same three
  // give the same ways as the decision before.
  const bool sameWays =
      waysKnown_ && !wallsChanged && start.x == waysFromX_ && start.y == waysFromY_ && standable == waysStandable_;
  if (!sameWays) {
    waysKnown_ = true;
    waysFromX_ = start.x;
    waysFromY_ = start.y;
    waysStandable_ = standable;
    findWays(start.x, start.y);
  }

  // Where to go: in line with an enemy (those near the base first), or onto a pickup.
  bool alarm = false;
  for (const SeenTank& e : sight.enemies) alarm = alarm || threatensBase(sight, e);
  float best = std::numeric_limits<float>::infinity();
  int goal = -1;
  auto consider = [&](Point p, float extra) {
    if (!onLattice(p)) return;
    const float c = cost[static_cast<std::size_t>(indexOf(p))] + extra;
    if (c < best) {
      best = c;
      goal = indexOf(p);
    }
  };
  for (const SeenTank& e : sight.enemies) {
    const bool aiming = aimsAtBase(sight, e);
    const float toBase = aiming ? 0.0f : baseDistance(sight, e.at);
    if (alarm && !threatensBase(sight, e)) continue;
    const Point at = nearestPoint(e.at);
    for (int d : kDirections) {
      int bricks = 0;
      for (int k = 1; k < 30; ++k) {
        const Point q{at.x + k * static_cast<int>(step(d).x), at.y + k * static_cast<int>(step(d).y)};
        if (!onLattice(q)) break;
        const Footprint& f = places[static_cast<std::size_t>(indexOf(q))];
        if (f.blocked && !f.water) break;
        bricks += f.bricks;
        if (bricks > kMaxBrickCells) break;
        if (k >= 3 && !f.blocked && f.bricks == 0)
          consider(q, 0.3f * toBase + 0.5f * static_cast<float>(bricks) + (k < 5 ? 4.0f : 0.0f));
      }
    }
  }
  if (!alarm)
    for (Vec2 p : sight.pickups) consider(nearestPoint(p), -4.0f);
  // No place in line with any enemy without too many bricks between (an enemy shut in behind
  // bricks): towards the enemy itself, shooting the way open, until such a place turns up.
  if (goal < 0)
    for (const SeenTank& e : sight.enemies) consider(nearestPoint(e.at), 0.0f);
  if (goal < 0 && sight.hasBase) consider(nearestPoint(sight.base + Vec2{0, 4}), 0.0f);
  if (goal < 0 || !std::isfinite(best)) return move;

  // The first step of the way there.
  int at = goal;
  const int from = onLattice(start) ? indexOf(start) : -1;
  while (came[static_cast<std::size_t>(at)] >= 0 && came[static_cast<std::size_t>(at)] != from)
    at = came[static_cast<std::size_t>(at)];
  if (at == from) {
    // Arrived: face along the line the goal was chosen for, the way it was last driven.
    return move;
  }
  const Point next = pointOf(at);
  move.direction = next.x > start.x ? kDirRight : next.x < start.x ? kDirLeft : next.y > start.y ? kDirUp : kDirDown;

  // Held without getting anywhere, or bricks straight ahead: shoot the way is driven.
  if (move.direction == lastDirection_ && (me - lastAt_).length() < 1e-3f)
    stuck_ += seconds_;
  else
    stuck_ = 0;
  if (stuck_ > kGiveUpSeconds) {
    gaveUp_.push_back({next.x, next.y, clock_ + kGiveUpFor});
    stuck_ = 0;
  }
  lastAt_ = me;
  lastDirection_ = move.direction;
  const Lane lane = scanLane(sight, me, move.direction);
  const bool bricksAhead = lane.brickCount > 0 && lane.bricks[0] < 0.6f;
  if (move.direction == sight.player.facing && !lane.base && (bricksAhead || stuck_ > 0.5f)) move.fire = true;
  return move;
}

}  // namespace autoplay
