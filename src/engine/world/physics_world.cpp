/*
 * Connects Box2D to the engine's colliders: each fixture's user data leads back to a Collider,
 * whose object's layer decides what may touch and what a query may return. While step() runs, the
 * listener only gathers pairs; takeContacts() hands them over afterwards, when the caller may
 * change bodies again. Layer changes edit a symmetric matrix and then refilter, because existing
 * contacts would otherwise keep their earlier verdict. Circle queries take candidates from the
 * broad phase and then test the exact shapes.
 */
#include "engine/world/physics_world.h"

#include <algorithm>
#include <array>
#include <stdexcept>

#include "engine/world/object.h"
#include "engine/world/physics_components.h"

namespace engine {

// GetUserData is not const in Box2D 2.4, hence the cast. A fixture made without user data gives
// nullptr, which the callers here test for.
Collider* colliderOf(const b2Fixture* fixture) {
  return reinterpret_cast<Collider*>(const_cast<b2Fixture*>(fixture)->GetUserData().pointer);
}

PhysicsWorld::PhysicsWorld() : world_(b2Vec2(0.0f, 0.0f)) {
  matrix_.fill(kAllLayers);
  world_.SetContactListener(&collector_);
  filter_.world = this;
  world_.SetContactFilter(&filter_);
  b2BodyDef def;
  def.type = b2_staticBody;
  ground_ = world_.CreateBody(&def);
}

PhysicsWorld::~PhysicsWorld() {
  // Members die in reverse order, so filter_ and collector_ go before world_; clearing the raw
  // pointers keeps world_ from holding dangling ones.
  world_.SetContactListener(nullptr);
  world_.SetContactFilter(nullptr);
}

void PhysicsWorld::ContactCollector::BeginContact(b2Contact* contact) {
  b2Fixture* a = contact->GetFixtureA();
  b2Fixture* b = contact->GetFixtureB();
  // One sensor is enough to report the pair; two solid fixtures are left to the solver.
  if (!a->IsSensor() && !b->IsSensor()) return;
  Collider* ca = colliderOf(a);
  Collider* cb = colliderOf(b);
  if (ca && cb) contacts.emplace_back(ca, cb);
}

void PhysicsWorld::setLayersCollide(int a, int b, bool collide) {
  if (a < 0 || a > 31 || b < 0 || b > 31) return;
  if (collide) {
    // Both halves are written so the order of arguments doesn't matter: for layers 3 and 5, row 3
    // gains bit 5 and row 5 gains bit 3.
    matrix_[a] |= layerBit(b);
    matrix_[b] |= layerBit(a);
  } else {
    matrix_[a] &= ~layerBit(b);
    matrix_[b] &= ~layerBit(a);
  }
  refilterAll();
}

void PhysicsWorld::setLayerCollisions(int layer, LayerMask with) {
  if (layer < 0 || layer > 31) return;
  for (int other = 0; other < 32; ++other) {
    const bool collide = (with & layerBit(other)) != 0;
    if (collide) {
      matrix_[layer] |= layerBit(other);
      matrix_[other] |= layerBit(layer);
    } else {
      matrix_[layer] &= ~layerBit(other);
      matrix_[other] &= ~layerBit(layer);
    }
  }
  refilterAll();
}

bool PhysicsWorld::LayerFilter::ShouldCollide(b2Fixture* a, b2Fixture* b) {
  Collider* ca = colliderOf(a);
  Collider* cb = colliderOf(b);
  if (!ca || !cb) return true;
  return world->layersCollide(ca->object().layer(), cb->object().layer());
}

void PhysicsWorld::refilterAll() {
  // Refilter flags a fixture's contacts for a new test and touches its proxies, so newly allowed
  // pairs are found too; both take effect in the next Step.
  for (b2Body* body = world_.GetBodyList(); body; body = body->GetNext())
    for (b2Fixture* f = body->GetFixtureList(); f; f = f->GetNext()) f->Refilter();
}

void PhysicsWorld::step() {
  // Substeps split the same time: 4 of them give 0.005 s each. The setter keeps the count at 1 or
  // more, so the division is sound.
  const float dt = kStep / static_cast<float>(substeps_);
  for (int i = 0; i < substeps_; ++i) world_.Step(dt, 8, 3);
}

std::vector<std::pair<Collider*, Collider*>> PhysicsWorld::takeContacts() {
  std::vector<std::pair<Collider*, Collider*>> out;
  // The swap empties the collector; step() doesn't clear it, so pairs not taken would pile up.
  out.swap(collector_.contacts);
  return out;
}

template <typename Visit>
void PhysicsWorld::queryCircle(Vec2 centre, float radius, LayerMask layers, Visit visit) const {
  b2CircleShape circle;
  circle.m_radius = radius;
  circle.m_p.Set(centre.x, centre.y);
  b2Transform identity;
  identity.SetIdentity();

  struct Query : b2QueryCallback {
    const b2CircleShape* circle;
    const b2Transform* identity;
    LayerMask layers;
    Visit* visit;
    bool ReportFixture(b2Fixture* fixture) override {
      Collider* c = colliderOf(fixture);
      // Returning true moves on to the next fixture, false ends the query.
      if (!c || !(layers & layerBit(c->object().layer()))) return true;
      // Broad-phase boxes are fattened, so a candidate may still miss the circle.
      if (!b2TestOverlap(circle, 0, fixture->GetShape(), 0, *identity, fixture->GetBody()->GetTransform())) return true;
      return (*visit)(c);
    }
  } query;
  query.circle = &circle;
  query.identity = &identity;
  query.layers = layers;
  query.visit = &visit;
  b2AABB box;
  box.lowerBound.Set(centre.x - radius, centre.y - radius);
  box.upperBound.Set(centre.x + radius, centre.y + radius);
  world_.QueryAABB(&query, box);
}

Collider* PhysicsWorld::overlapCircle(Vec2 centre, float radius, LayerMask layers) const {
  Collider* found = nullptr;
  queryCircle(centre, radius, layers, [&](Collider* c) {
    // First in tree order, not the nearest.
    found = c;
    return false;  // stop at the first
  });
  return found;
}

void PhysicsWorld::overlapCircles(std::span<const Vec2> centres, float radius, LayerMask layers,
                                  std::span<Collider*> found) const {
  // Box2D's tree meets its leaves in one order whatever the box asked about, so walking it once
  // for the box round all circles, and testing each leaf as its own circle's query would (its fat
  // box against the circle's, then the layer, then the shapes), finds what one query a circle
  // finds.
  struct Circle {
    b2CircleShape shape;
    b2AABB box;
  };
  std::array<Circle, 4> circles{};
  const std::size_t count = std::min(centres.size(), found.size());
  // Thrown before `found` is written to.
  if (count > circles.size()) throw std::invalid_argument("overlapCircles takes at most four circles");
  b2AABB all{};
  for (std::size_t i = 0; i < count; ++i) {
    Circle& c = circles[i];
    c.shape.m_radius = radius;
    c.shape.m_p.Set(centres[i].x, centres[i].y);
    c.box.lowerBound.Set(centres[i].x - radius, centres[i].y - radius);
    c.box.upperBound.Set(centres[i].x + radius, centres[i].y + radius);
    // The first circle seeds the box, as merging with the zeroed one would drag in the origin: x
    // 10 and 12 with radius 1 span 9 to 13, not 0 to 13.
    all = i == 0 ? c.box : b2AABB{b2Min(all.lowerBound, c.box.lowerBound), b2Max(all.upperBound, c.box.upperBound)};
    found[i] = nullptr;
  }
  if (count == 0) return;
  b2Transform identity;
  identity.SetIdentity();

  struct Query {
    const b2BroadPhase* broadPhase;
    const std::array<Circle, 4>* circles;
    std::size_t count;
    std::size_t left;
    const b2Transform* identity;
    LayerMask layers;
    std::span<Collider*> found;
    bool QueryCallback(int32 proxyId) {
      const b2AABB& fat = broadPhase->GetFatAABB(proxyId);
      const b2Fixture* fixture = static_cast<const b2FixtureProxy*>(broadPhase->GetUserData(proxyId))->fixture;
      for (std::size_t i = 0; i < count; ++i) {
        // A circle keeps its first hit, yet one collider may answer several circles.
        if (found[i] || !b2TestOverlap(fat, (*circles)[i].box)) continue;
        Collider* c = colliderOf(fixture);
        if (!c || !(layers & layerBit(c->object().layer()))) continue;
        if (!b2TestOverlap(&(*circles)[i].shape, 0, fixture->GetShape(), 0, *identity,
                           fixture->GetBody()->GetTransform()))
          continue;
        found[i] = c;
        --left;
      }
      // Stops the walk once no circle is still waiting.
      return left > 0;
    }
  } query{&world_.GetContactManager().m_broadPhase, &circles, count, count, &identity, layers, found};
  query.broadPhase->Query(&query, all);
}

std::vector<Collider*> PhysicsWorld::overlapCircleAll(Vec2 centre, float radius, LayerMask layers) const {
  std::vector<Collider*> found;
  queryCircle(centre, radius, layers, [&](Collider* c) {
    found.push_back(c);
    return true;
  });
  return found;
}

}  // namespace engine
