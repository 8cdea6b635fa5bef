#include "autoplay/field_sight.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <string_view>

#include "engine/platform/sprite_renderer.h"
#include "engine/ui/ui_button.h"
#include "levels/physics_layers.h"
#include "levels/tile_templates.h"
#include "state/battle_counters.h"

namespace autoplay {

namespace {

constexpr float kWaterSide = 2.0f;
constexpr float kBaseSide = 2.0f;

// Marks every cell a square of `side` round `centre` covers by more than a sliver.
void mark(FieldSight& sight, engine::Vec2 centre, float side, Cell kind) {
  // Trimming each edge keeps a square that ends exactly on a cell border out of the next cell. A
  // side of 2 centred on x = 0 gives floor(12.05) = 12 and floor(13.95) = 13; untrimmed, the right
  // edge at 14.0 would also mark column 14.
  constexpr float kSliver = 0.05f;
  const float half = side / 2.0f;
  const int c0 = static_cast<int>(std::floor(centre.x - half + kSliver - FieldSight::kLeft));
  const int c1 = static_cast<int>(std::floor(centre.x + half - kSliver - FieldSight::kLeft));
  const int r0 = static_cast<int>(std::floor(centre.y - half + kSliver - FieldSight::kBottom));
  const int r1 = static_cast<int>(std::floor(centre.y + half - kSliver - FieldSight::kBottom));
  // Clipped to the grid, so a piece partly outside marks just its inner cells and one wholly
  // outside marks none.
  for (int r = std::max(r0, 0); r <= std::min(r1, FieldSight::kRows - 1); ++r)
    for (int c = std::max(c0, 0); c <= std::min(c1, FieldSight::kColumns - 1); ++c) {
      Cell& cell = sight.cells[static_cast<std::size_t>(r) * FieldSight::kColumns + static_cast<std::size_t>(c)];
      // Metal and the base outrank a brick piece sharing the cell.
      if (cell == Cell::Open || kind == Cell::Metal || kind == Cell::Base) cell = kind;
    }
}

SeenTank seenTank(const engine::Object& o) { return {o.id(), o.position().xy(), facingOf(o.angle())}; }

const SeenBullet* previous(const FieldSight* before, engine::ObjectId id) {
  if (!before) return nullptr;
  for (const SeenBullet& b : before->enemyBullets)
    if (b.id == id) return &b;
  return nullptr;
}

SeenBullet seenBullet(const engine::Object& o, const FieldSight* before, float seconds) {
  SeenBullet b{o.id(), o.position().xy(), {}};
  // Bodies move only in physics steps, and some frames have none: a bullet that did not move
  // since the last sight keeps the flight it had.
  if (const SeenBullet* was = previous(before, o.id()); was && seconds > 0)
    b.velocity = b.at == was->at ? was->velocity : (b.at - was->at) * (1.0f / seconds);
  return b;
}

void visit(const engine::Object& o, FieldSight& sight, const FieldSight* before, float seconds,
           FieldWatch::Walk* walk) {
  if (!o.activeInHierarchy() || o.removalPending()) return;
  const std::string& tag = o.tag();
  if (tag.empty()) {  // groups, tiles without pieces, the interface: only the force field counts
    if (o.name() == "ForceField")
      if (const auto* sprite = o.get<engine::SpriteRenderer>()) {
        if (sprite->visible) sight.shielded = true;
        if (walk) walk->found(walk->forceFields, sprite);
      }
    for (const engine::Object* child : o.children()) visit(*child, sight, before, seconds, walk);
    return;
  }
  const engine::Vec2 at = o.position().xy();
  if (tag == levels::kTagBrick) {
    mark(sight, at, levels::kBrickPieceSize, Cell::Brick);
    if (walk) ++walk->marks;
  } else if (tag == levels::kTagMetal) {
    mark(sight, at, levels::kMetalPieceSize, Cell::Metal);
    if (walk) ++walk->marks;
  } else if (tag == levels::kTagWater) {
    mark(sight, at, kWaterSide, Cell::Water);
    if (walk) ++walk->marks;
  } else if (tag == "Finish") {
    sight.hasBase = true;
    sight.base = at;
    mark(sight, at, kBaseSide, Cell::Base);
    if (walk) {
      walk->base = &o;
      ++walk->marks;
    }
  } else if (tag == "Player") {
    sight.hasPlayer = true;
    sight.player = seenTank(o);
    if (walk) {
      walk->player = &o;
      ++walk->finds;
    }
  } else if (tag == "Enemy") {
    sight.enemies.push_back(seenTank(o));
    if (walk) walk->found(walk->enemies, &o);
    return;  // its children are its sensor and its sight, nothing to see
  } else if (tag == "EnemyBullet") {
    sight.enemyBullets.push_back(seenBullet(o, before, seconds));
    if (walk) walk->found(walk->enemyBullets, &o);
  } else if (tag == "PlayerBullet") {
    ++sight.playerBullets;
    if (walk) {
      ++walk->playerBullets;
      ++walk->finds;
    }
  } else if (tag == "Powerup") {
    sight.pickups.push_back(at);
    if (walk) walk->found(walk->pickups, &o);
  }
  for (const engine::Object* child : o.children()) visit(*child, sight, before, seconds, walk);
}

// Empties the lists of a sight and of a walk, keeping their room; the walls and the base stay.
void clearFinds(FieldSight& sight, FieldWatch::Walk* walk) {
  sight.hasPlayer = false;
  sight.player = {};
  sight.shielded = false;
  sight.enemies.clear();
  sight.enemyBullets.clear();
  sight.playerBullets = 0;
  sight.pickups.clear();
  sight.stockUsable = {};
  if (!walk) return;
  walk->player = nullptr;
  walk->enemies.clear();
  walk->enemyBullets.clear();
  walk->pickups.clear();
  walk->forceFields.clear();
  walk->playerBullets = 0;
  walk->stock = {};
}

void readStock(FieldSight& sight, const engine::World& world, FieldWatch::Walk* walk) {
  for (std::size_t i = 0; i < core::kPowerupCount; ++i)
    if (const engine::Object* o = world.find(std::string(core::kPowerups[i].battleButton)))
      if (const auto* button = o->get<engine::UiButton>()) {
        sight.stockUsable[i] = button->interactable;
        if (walk) walk->stock[i] = button;
      }
  sight.lives = state::LevelManager::lifes;
}

// What a root's tree gave in a walk.
FieldWatch::Tree treeOf(const engine::Object& root, const FieldWatch::Walk& walk, int marks, int finds) {
  using Kind = FieldWatch::Tree::Kind;
  const bool marked = walk.marks > marks, found = walk.finds > finds;
  return {root.id(), root.treeVersion(),
          marked ? (found ? Kind::Mixed : Kind::Walls) : (found ? Kind::Finds : Kind::Nothing)};
}

void lookInto(FieldSight& sight, const engine::World& world, const FieldSight* before, float seconds,
              FieldWatch::Walk* walk) {
  sight.cells.fill(Cell::Open);
  sight.hasBase = false;
  sight.base = {};
  clearFinds(sight, walk);
  if (walk) {
    walk->base = nullptr;
    walk->trees.clear();
    walk->marks = walk->finds = 0;
  }
  for (const engine::Object* root : world.roots()) {
    const int marks = walk ? walk->marks : 0, finds = walk ? walk->finds : 0;
    visit(*root, sight, before, seconds, walk);
    if (walk) walk->trees.push_back(treeOf(*root, *walk, marks, finds));
  }
  readStock(sight, world, walk);
}

// After a change of structure that left every tree with walls as it was: the walls and the base
// of the last sight, and a walk of the trees that changed or hold moving things. False, with
// `sight` and `walk` half done, when a tree with walls changed, came, went or moved among the
// roots: then only a whole walk will do. Roots keep their order but for those moved among them,
// whose trees count as changed, so the trees of the last walk are met again in their order.
bool lookPartly(FieldSight& sight, const FieldSight& last, const engine::World& world, float seconds,
                FieldWatch::Walk& walk) {
  using Kind = FieldWatch::Tree::Kind;
  sight.cells = last.cells;
  sight.hasBase = last.hasBase;
  sight.base = last.base;
  clearFinds(sight, &walk);
  walk.marks = walk.finds = 0;
  walk.lastTrees.swap(walk.trees);
  walk.trees.clear();
  const std::vector<FieldWatch::Tree>& was = walk.lastTrees;
  std::size_t next = 0;  // the first tree of the last walk not met again yet
  auto gone = [&](std::size_t from, std::size_t to) {
    for (std::size_t i = from; i < to; ++i)
      if (was[i].kind == Kind::Walls || was[i].kind == Kind::Mixed) return true;
    return false;
  };
  for (const engine::Object* root : world.roots()) {
    std::size_t at = next;
    while (at < was.size() && was[at].id != root->id()) ++at;
    const bool same = at < was.size() && was[at].version == root->treeVersion();
    if (at < was.size()) {
      if (gone(next, at + (same ? 0 : 1))) return false;  // the trees skipped went; a changed one counts too
      next = at + 1;
    }
    if (same) {
      if (was[at].kind == Kind::Finds) visit(*root, sight, &last, seconds, &walk);
      walk.trees.push_back(was[at]);
      continue;
    }
    const int marks = walk.marks, finds = walk.finds;
    visit(*root, sight, &last, seconds, &walk);
    const FieldWatch::Tree now = treeOf(*root, walk, marks, finds);
    if (now.kind == Kind::Walls || now.kind == Kind::Mixed) return false;
    walk.trees.push_back(now);
  }
  if (gone(next, was.size())) return false;
  readStock(sight, world, &walk);
  return true;
}

void lookAgain(FieldSight& sight, const FieldSight& last, const FieldWatch::Walk& walk, float seconds) {
  sight.cells = last.cells;
  sight.hasPlayer = walk.player != nullptr;
  sight.player = walk.player ? seenTank(*walk.player) : SeenTank{};
  sight.shielded = std::any_of(walk.forceFields.begin(), walk.forceFields.end(),
                               [](const engine::SpriteRenderer* s) { return s->visible; });
  sight.enemies.clear();
  for (const engine::Object* o : walk.enemies) sight.enemies.push_back(seenTank(*o));
  sight.enemyBullets.clear();
  for (const engine::Object* o : walk.enemyBullets) sight.enemyBullets.push_back(seenBullet(*o, &last, seconds));
  sight.playerBullets = walk.playerBullets;
  sight.pickups.clear();
  for (const engine::Object* o : walk.pickups) sight.pickups.push_back(o->position().xy());
  sight.hasBase = walk.base != nullptr;
  sight.base = walk.base ? walk.base->position().xy() : engine::Vec2{};
  for (std::size_t i = 0; i < core::kPowerupCount; ++i)
    sight.stockUsable[i] = walk.stock[i] && walk.stock[i]->interactable;
  sight.lives = state::LevelManager::lifes;
}

}  // namespace

Cell FieldSight::atPoint(engine::Vec2 p) const {
  return at(static_cast<int>(std::floor(p.x - kLeft)), static_cast<int>(std::floor(p.y - kBottom)));
}

int facingOf(float angle) {
  float a = std::fmod(angle, 360.0f);
  if (a < 0) a += 360.0f;
  const int quarter = static_cast<int>(std::lround(a / 90.0f)) % 4;
  constexpr int kCodes[] = {actors::kDirUp, actors::kDirLeft, actors::kDirDown, actors::kDirRight};
  return kCodes[quarter];
}

FieldSight look(const engine::World& world, const FieldSight* before, float seconds) {
  FieldSight sight;
  lookInto(sight, world, before, seconds, nullptr);
  return sight;
}

void FieldWatch::reset() {
  hasBefore_ = false;
  walk_ = {};
  world_.reset();
}

const FieldSight& FieldWatch::look(const engine::World& world, float seconds) {
  const FieldSight* before = hasBefore_ ? &sights_[current_] : nullptr;
  FieldSight& now = sights_[1 - current_];
  const std::shared_ptr<engine::World* const> seen = world_.lock();
  const bool sameWorld = before && seen == world.token();
  if (sameWorld && version_ == world.structureVersion()) {
    lookAgain(now, *before, walk_, seconds);
  } else if (!sameWorld || !lookPartly(now, *before, world, seconds, walk_)) {
    lookInto(now, world, before, seconds, &walk_);
    world_ = world.token();
  }
  version_ = world.structureVersion();
  current_ = 1 - current_;
  hasBefore_ = true;
  return now;
}

}  // namespace autoplay
