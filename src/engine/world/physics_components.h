#pragma once
// Components that put an object into the physics world: a rigid body that moves it, and
// circle and box colliders. A collider joins the rigid body on its own object or on the nearest
// ancestor; without one it is fixed in place on the world's static ground body.
//
// Bodies and fixtures are made when the component is created and destroyed with it, which the
// engine only does at the end of a frame or a scene load, never inside a Box2D step.

#include <box2d/box2d.h>

#include <vector>

#include "engine/math.h"
#include "engine/world/component.h"

namespace engine {

class Collider;
class PhysicsWorld;

class RigidBody : public Component {
 public:
  /// Static: a body that never moves, holding the fixed colliders under it (a wall tile's
  /// pieces) so that they come and go together. Colliders without any body share one static
  /// ground body, whose fixture list Box2D walks on every removal: keep large numbers of fixed
  /// colliders under static bodies of their own groups instead.
  enum class Kind { Dynamic, Kinematic, Static };
  struct Settings {
    Kind kind = Kind::Dynamic;
    float mass = 1.0f;
    float linearDrag = 0.0f;    // Box2D linear damping
    bool fixedRotation = true;  // only code turns the body
  };
  RigidBody() = default;
  explicit RigidBody(Settings settings) : settings_(settings) {}
  ~RigidBody() override;

  const Settings& settings() const { return settings_; }
  Vec2 velocity() const;
  void setVelocity(Vec2 v);
  /// Adds an impulse: the velocity changes by impulse / mass at once.
  void addImpulse(Vec2 impulse);
  /// Adds an impulse of `strength` along the object's own up axis.
  void addImpulseAlongFacing(float strength);
  b2Body* box2d() const { return body_; }

  void onCreate() override;

  // Engine internals.
  b2Body* ensureBody();
  void syncFromObject();  // code moved the object: move the body at once
  void syncToObject();    // after a step: the object follows the body
  void colliderAttached(Collider* c);
  void colliderDetached(Collider* c);
  void applyMass();

 protected:
  void onActiveChanged(bool active) override;

 private:
  Settings settings_;
  b2Body* body_ = nullptr;
  std::vector<Collider*> colliders_;
};

class Collider : public Component {
 public:
  ~Collider() override;

  bool isTrigger = false;
  Vec2 offset{};  // in the object's own frame

  /// The tag of the object that carries the collider.
  const std::string& tag() const;
  /// The rigid body this collider moves with, or nullptr for a fixed one.
  RigidBody* attachedBody() const { return body_; }
  b2Fixture* fixture() const { return fixture_; }

  void onCreate() override;

  // Engine internals.
  void objectMoved();
  void bodyGone();

 protected:
  void onActiveChanged(bool active) override;
  /// Fills the shape in the body's frame: `centre` and `angle` place the collider in it, `scale`
  /// is the object's accumulated scale.
  virtual void makeShape(Vec2 centre, float angleDegrees, Vec2 scale, b2FixtureDef& def) = 0;

 private:
  void makeFixture();
  void dropFixture();
  RigidBody* body_ = nullptr;
  b2Fixture* fixture_ = nullptr;
};

class CircleCollider : public Collider {
 public:
  CircleCollider() = default;
  explicit CircleCollider(float r, bool trigger = false) : radius(r) { isTrigger = trigger; }
  float radius = 0.5f;

 protected:
  void makeShape(Vec2 centre, float angleDegrees, Vec2 scale, b2FixtureDef& def) override;

 private:
  b2CircleShape shape_;
};

class BoxCollider : public Collider {
 public:
  BoxCollider() = default;
  explicit BoxCollider(Vec2 s, bool trigger = false) : size(s) { isTrigger = trigger; }
  Vec2 size{1, 1};

 protected:
  void makeShape(Vec2 centre, float angleDegrees, Vec2 scale, b2FixtureDef& def) override;

 private:
  b2PolygonShape shape_;
};

}  // namespace engine
