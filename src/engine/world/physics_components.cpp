#include "engine/world/physics_components.h"

#include <algorithm>
#include <cmath>

#include "engine/engine.h"
#include "engine/world/object.h"

namespace engine {

// ---------------------------------------------------------------- RigidBody

RigidBody::~RigidBody() {
  if (!body_) return;
  for (Collider* c : colliders_) c->bodyGone();
  object().body_ = nullptr;
  engine().physics().box2d().DestroyBody(body_);
}

void RigidBody::onCreate() { ensureBody(); }

b2Body* RigidBody::ensureBody() {
  if (body_) return body_;
  Object& o = object();
  b2BodyDef def;
  switch (settings_.kind) {
    case Kind::Dynamic: def.type = b2_dynamicBody; break;
    case Kind::Kinematic: def.type = b2_kinematicBody; break;
    case Kind::Static: def.type = b2_staticBody; break;
  }
  const Object::Pose pose = o.worldPose();
  def.position.Set(pose.position.x, pose.position.y);
  def.angle = pose.angle * kDegreesToRadians;
  def.linearDamping = settings_.linearDrag;
  def.fixedRotation = settings_.fixedRotation;
  def.enabled = o.activeInHierarchy();
  def.userData.pointer = reinterpret_cast<uintptr_t>(this);
  body_ = engine().physics().box2d().CreateBody(&def);
  o.body_ = this;
  applyMass();
  return body_;
}

void RigidBody::applyMass() {
  if (!body_ || settings_.kind != Kind::Dynamic) return;
  b2MassData mass;
  mass.mass = settings_.mass > 0 ? settings_.mass : 1.0f;
  mass.center.SetZero();
  mass.I = mass.mass;  // irrelevant with fixed rotation, but Box2D wants it positive
  body_->SetMassData(&mass);
}

Vec2 RigidBody::velocity() const {
  if (!body_) return {};
  b2Vec2 v = body_->GetLinearVelocity();
  return {v.x, v.y};
}

void RigidBody::setVelocity(Vec2 v) {
  if (body_) body_->SetLinearVelocity(b2Vec2(v.x, v.y));
}

void RigidBody::addImpulse(Vec2 impulse) {
  if (body_) body_->ApplyLinearImpulseToCenter(b2Vec2(impulse.x, impulse.y), true);
}

void RigidBody::addImpulseAlongFacing(float strength) { addImpulse(object().up() * strength); }

void RigidBody::syncFromObject() {
  if (!body_) return;
  const Object::Pose pose = object().worldPose();
  body_->SetTransform(b2Vec2(pose.position.x, pose.position.y), pose.angle * kDegreesToRadians);
  body_->SetAwake(true);
}

void RigidBody::syncToObject() {
  if (!body_) return;
  Object& o = object();
  b2Vec2 p = body_->GetPosition();
  float degrees = body_->GetAngle() / kDegreesToRadians;
  if (!o.parent()) {  // the common case: write straight through, no round trip to the body
    o.localPosition_.x = p.x;
    o.localPosition_.y = p.y;
    o.localAngle_ = degrees;
    o.invalidatePose();
    return;
  }
  o.body_ = nullptr;  // don't feed the pose back into the body
  o.setPosition(Vec2{p.x, p.y});
  o.setAngle(degrees);
  o.body_ = this;
}

void RigidBody::onActiveChanged(bool active) {
  if (body_) body_->SetEnabled(active);
}

void RigidBody::colliderAttached(Collider* c) {
  colliders_.push_back(c);
  applyMass();
}

void RigidBody::colliderDetached(Collider* c) {
  colliders_.erase(std::remove(colliders_.begin(), colliders_.end(), c), colliders_.end());
  applyMass();
}

// ---------------------------------------------------------------- Collider

Collider::~Collider() { dropFixture(); }

const std::string& Collider::tag() const { return object().tag(); }

void Collider::onCreate() { makeFixture(); }

void Collider::makeFixture() {
  if (fixture_) return;
  Object& o = object();
  body_ = o.bodyInParents();
  b2Body* b2body = body_ ? body_->ensureBody() : engine().physics().groundBody();

  // Place the shape in the body's frame.
  const Object::Pose pose = o.worldPose();
  Vec2 scale = pose.scale;
  Vec2 centre = o.toWorld(offset);
  float angle = pose.angle;
  if (body_) {
    const Object::Pose owner = body_->object().worldPose();
    Vec2 rel = centre - owner.position.xy();
    centre = rotated(rel, -owner.angle);
    angle -= owner.angle;
  }
  b2FixtureDef def;
  def.isSensor = isTrigger;
  // The body's mass is set by applyMass after every fixture change, never from densities; a
  // density of 0 spares Box2D working a mass out that is overwritten at once.
  def.density = 0.0f;
  def.friction = 0.0f;
  def.restitution = 0.0f;
  def.userData.pointer = reinterpret_cast<uintptr_t>(this);
  makeShape(centre, angle, {std::fabs(scale.x), std::fabs(scale.y)}, def);
  fixture_ = b2body->CreateFixture(&def);
  if (body_) body_->colliderAttached(this);
}

void Collider::dropFixture() {
  if (!fixture_) return;
  fixture_->GetBody()->DestroyFixture(fixture_);
  fixture_ = nullptr;
  if (body_) body_->colliderDetached(this);
}

void Collider::bodyGone() {
  fixture_ = nullptr;  // Box2D destroys a body's fixtures with it
  body_ = nullptr;
}

void Collider::objectMoved() {
  // A collider that moves with its own object's body needs nothing; a fixed one, or one placed
  // inside an ancestor's body, is made again at its new place.
  if (!fixture_ || (body_ && &body_->object() == &object())) return;
  dropFixture();
  makeFixture();
}

void Collider::onActiveChanged(bool active) {
  if (active)
    makeFixture();
  else
    dropFixture();
}

void CircleCollider::makeShape(Vec2 centre, float, Vec2 scale, b2FixtureDef& def) {
  shape_.m_p.Set(centre.x, centre.y);
  shape_.m_radius = radius * std::max(scale.x, scale.y);
  def.shape = &shape_;
}

void BoxCollider::makeShape(Vec2 centre, float angleDegrees, Vec2 scale, b2FixtureDef& def) {
  shape_.SetAsBox(size.x * scale.x * 0.5f, size.y * scale.y * 0.5f, b2Vec2(centre.x, centre.y),
                  angleDegrees * kDegreesToRadians);
  def.shape = &shape_;
}

}  // namespace engine
