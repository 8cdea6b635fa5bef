#include "autoplay/field_sight.h"

#include <algorithm>
#include <cmath>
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
  constexpr float kSliver = 0.05f;
  const float half = side / 2.0f;
  const int c0 = static_cast<int>(std::floor(centre.x - half + kSliver - FieldSight::kLeft));
  const int c1 = static_cast<int>(std::floor(centre.x + half - kSliver - FieldSight::kLeft));
  const int r0 = static_cast<int>(std::floor(centre.y - half + kSliver - FieldSight::kBottom));
  const int r1 = static_cast<int>(std::floor(centre.y + half - kSliver - FieldSight::kBottom));
  for (int r = std::max(r0, 0); r <= std::min(r1, FieldSight::kRows - 1); ++r)
    for (int c = std::max(c0, 0); c <= std::min(c1, FieldSight::kColumns - 1); ++c) {
      Cell& cell = sight.cells[static_cast<std::size_t>(r) * FieldSight::kColumns + static_cast<std::size_t>(c)];
      // Metal and the base outrank a brick piece sharing the cell.
      if (cell == Cell::Open || kind == Cell::Metal || kind == Cell::Base) cell = kind;
    }
}

const SeenBullet* previous(const FieldSight* before, engine::ObjectId id) {
  if (!before) return nullptr;
  for (const SeenBullet& b : before->enemyBullets)
    if (b.id == id) return &b;
  return nullptr;
}

void visit(const engine::Object& o, FieldSight& sight, const FieldSight* before, float seconds) {
  if (!o.activeInHierarchy() || o.removalPending()) return;
  const std::string& tag = o.tag();
  if (tag.empty()) {  // groups, tiles without pieces, the interface: only the force field counts
    if (o.name() == "ForceField")
      if (const auto* sprite = o.get<engine::SpriteRenderer>(); sprite && sprite->visible) sight.shielded = true;
    for (const engine::Object* child : o.children()) visit(*child, sight, before, seconds);
    return;
  }
  const engine::Vec2 at = o.position().xy();
  if (tag == levels::kTagBrick) {
    mark(sight, at, levels::kBrickPieceSize, Cell::Brick);
  } else if (tag == levels::kTagMetal) {
    mark(sight, at, levels::kMetalPieceSize, Cell::Metal);
  } else if (tag == levels::kTagWater) {
    mark(sight, at, kWaterSide, Cell::Water);
  } else if (tag == "Finish") {
    sight.hasBase = true;
    sight.base = at;
    mark(sight, at, kBaseSide, Cell::Base);
  } else if (tag == "Player") {
    sight.hasPlayer = true;
    sight.player = {o.id(), at, facingOf(o.angle())};
  } else if (tag == "Enemy") {
    sight.enemies.push_back({o.id(), at, facingOf(o.angle())});
    return;  // its children are its sensor and its sight, nothing to see
  } else if (tag == "EnemyBullet") {
    SeenBullet b{o.id(), at, {}};
    // Bodies move only in physics steps, and some frames have none: a bullet that did not move
    // since the last sight keeps the flight it had.
    if (const SeenBullet* was = previous(before, o.id()); was && seconds > 0)
      b.velocity = at == was->at ? was->velocity : (at - was->at) * (1.0f / seconds);
    sight.enemyBullets.push_back(b);
  } else if (tag == "PlayerBullet") {
    ++sight.playerBullets;
  } else if (tag == "Powerup") {
    sight.pickups.push_back(at);
  }
  for (const engine::Object* child : o.children()) visit(*child, sight, before, seconds);
}

}  // namespace

Cell FieldSight::atPoint(engine::Vec2 p) const {
  return at(static_cast<int>(std::floor(p.x - kLeft)), static_cast<int>(std::floor(p.y - kBottom)));
}

int facingOf(float angle) {
  float a = std::fmod(angle, 360.0f);
  if (a < 0) a += 360.0f;
  const int quarter = static_cast<int>(std::lround(a / 90.0f)) % 4;
  constexpr int kCodes[] = {8, 4, 2, 6};
  return kCodes[quarter];
}

FieldSight look(const engine::World& world, const FieldSight* before, float seconds) {
  FieldSight sight;
  for (const engine::Object* root : world.roots()) visit(*root, sight, before, seconds);
  for (std::size_t i = 0; i < core::kPowerupCount; ++i)
    if (const engine::Object* o = world.find(std::string(core::kPowerups[i].battleButton)))
      if (const auto* button = o->get<engine::UiButton>()) sight.stockUsable[i] = button->interactable;
  sight.lives = state::LevelManager::lifes;
  return sight;
}

}  // namespace autoplay
