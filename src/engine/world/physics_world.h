#pragma once
// The Box2D world behind the game's physics: no gravity, a fixed step, layers with a
// collision matrix, trigger contacts collected during the step and handed out after it,
// and circle overlap tests against a set of layers.
//
// Fixed colliders never pair with each other: Box2D 2.4 makes a contact only when one of the two
// bodies is dynamic (b2Body::ShouldCollide, tested when the broad phase reports a pair, before the
// layer filter and before any contact exists). A static body's fixtures still cost one tree
// insertion each and one broad-phase query in the step after they are made.
//
// Box2D is locked during its step and its callbacks: bodies and fixtures are created and
// destroyed only between steps (components do it in their own callbacks, which the engine
// never runs inside a step).

#include <box2d/box2d.h>

#include <array>
#include <cstdint>
#include <memory>
#include <span>
#include <utility>
#include <vector>

#include "engine/math.h"

namespace engine {

class Collider;

/// A set of physics layers, bit n for layer n.
using LayerMask = std::uint32_t;
inline constexpr LayerMask layerBit(int layer) { return LayerMask{1} << layer; }
inline constexpr LayerMask kAllLayers = ~LayerMask{0};

class PhysicsWorld {
 public:
  /// The fixed physics step in seconds of scaled time.
  static constexpr float kStep = 0.02f;

  PhysicsWorld();
  ~PhysicsWorld();
  PhysicsWorld(const PhysicsWorld&) = delete;
  PhysicsWorld& operator=(const PhysicsWorld&) = delete;

  b2World& box2d() { return world_; }
  /// The one static body that carries every collider without a rigid body of its own.
  b2Body* groundBody() const { return ground_; }

  /// Whether colliders on layers a and b touch (both ways). Every pair touches by default.
  void setLayersCollide(int a, int b, bool collide);
  bool layersCollide(int a, int b) const { return (matrix_[a] & layerBit(b)) != 0; }
  /// Makes layer `layer` touch exactly the layers in `with` (both ways), refiltering once.
  void setLayerCollisions(int layer, LayerMask with);
  /// Re-tests the matrix for every existing contact, e.g. after an object changed its layer.
  void refilterAll();

  /// Box2D steps per fixed step: more of them keep fast small triggers from stepping over
  /// thin colliders. 1 by default.
  void setSubsteps(int substeps) { substeps_ = substeps < 1 ? 1 : substeps; }
  int substeps() const { return substeps_; }

  /// Box2D's time of impact (on by default): a body moving into a fixed collider is stopped at the
  /// moment it touches within the step, instead of ending the step a little inside it and being
  /// pushed out by the solver. Worth its cost only where a body can cross a collider in one step.
  void setTimeOfImpact(bool on) { world_.SetContinuousPhysics(on); }
  bool timeOfImpact() const { return world_.GetContinuousPhysics(); }

  /// Runs one fixed step and collects the trigger contacts that began in it.
  void step();
  /// The trigger contacts of the last step, each pair once, in the order Box2D began them.
  std::vector<std::pair<Collider*, Collider*>> takeContacts();

  /// The first collider (trigger or not) on a layer in `layers` that overlaps the circle.
  Collider* overlapCircle(Vec2 centre, float radius, LayerMask layers) const;
  /// Every such collider.
  std::vector<Collider*> overlapCircleAll(Vec2 centre, float radius, LayerMask layers) const;
  /// For each circle of `centres`, the collider that overlapCircle would find for it (nullptr for
  /// none), into `found` (as long as `centres`), in one query of the broad phase instead of one a
  /// circle: the same colliders, met in the same order.
  void overlapCircles(std::span<const Vec2> centres, float radius, LayerMask layers, std::span<Collider*> found) const;

 private:
  class ContactCollector : public b2ContactListener {
   public:
    std::vector<std::pair<Collider*, Collider*>> contacts;
    void BeginContact(b2Contact* contact) override;
  };
  // The layers go to 32, more than Box2D's 16 filter bits, so the matrix is tested here.
  class LayerFilter : public b2ContactFilter {
   public:
    const PhysicsWorld* world = nullptr;
    bool ShouldCollide(b2Fixture* a, b2Fixture* b) override;
  };
  template <typename Visit>
  void queryCircle(Vec2 centre, float radius, LayerMask layers, Visit visit) const;

  b2World world_;
  b2Body* ground_ = nullptr;
  ContactCollector collector_;
  LayerFilter filter_;
  std::array<LayerMask, 32> matrix_;
  int substeps_ = 1;
};

/// Box2D keeps a pointer to our collider in each fixture's user data.
Collider* colliderOf(const b2Fixture* fixture);

}  // namespace engine
