/*
 * Keeps a tree of objects with local position, angle and scale, and works out world values on
 * demand by walking up the parents, so no cached pose can go stale. Setters of world values
 * convert to local ones first, and the position and angle setters end in transformChanged, which
 * tells this object's body and colliders. The active state is cached instead, and pushed down the
 * tree when a switch or a new parent alters it.
 */
#include "engine/object.h"

#include <algorithm>

#include "engine/physics_components.h"
#include "engine/world.h"

namespace engine {

Object::Object(World& world, ObjectId id, std::string name) : world_(&world), id_(id), name_(std::move(name)) {}

Object::~Object() {
  // Newest first, so a collider goes before the body it is fixed to.
  while (!components_.empty()) components_.pop_back();
}

void Object::setLayer(int layer) { layer_ = std::clamp(layer, 0, 31); }

void Object::setActive(bool active) {
  if (activeSelf_ == active) return;
  activeSelf_ = active;
  refreshActiveInHierarchy(parent_ ? parent_->activeInHierarchy_ : true);
}

// A child switched off itself stays off when its parent comes back, since both flags must hold.
// Components whose created_ is still false get no callback.
void Object::refreshActiveInHierarchy(bool parentActive) {
  bool now = parentActive && activeSelf_;
  if (now != activeInHierarchy_) {
    activeInHierarchy_ = now;
    for (auto& c : components_)
      if (c->created_) c->onActiveChanged(now);
    if (now) world_->activated(*this);
  }
  for (Object* child : children_) child->refreshActiveInHierarchy(activeInHierarchy_);
}

void Object::setLocalPosition(Vec3 p) {
  localPosition_ = p;
  transformChanged();
}

void Object::setLocalAngle(float degrees) {
  localAngle_ = degrees;
  transformChanged();
}

Object::Pose Object::worldPose() const {
  if (!parent_) return {localPosition_, localAngle_, localScale_};
  // One walk up the tree: the parent's pose, then this object's offset in it.
  const Pose p = parent_->worldPose();
  // Scale first, then turn: local (3, 0) under a parent at (10, 0) with angle 90 and scale 2
  // becomes about (0, 6), so the world position is about (10, 6).
  const Vec2 offset = rotated({localPosition_.x * p.scale.x, localPosition_.y * p.scale.y}, p.angle);
  return {{p.position.x + offset.x, p.position.y + offset.y, p.position.z + localPosition_.z},
          p.angle + localAngle_,
          {p.scale.x * localScale_.x, p.scale.y * localScale_.y}};
}

Vec3 Object::position() const { return worldPose().position; }

float Object::angle() const { return worldPose().angle; }

Vec2 Object::scale() const { return worldPose().scale; }

Vec2 Object::toWorld(Vec2 local) const {
  const Pose p = worldPose();
  return p.position.xy() + rotated({local.x * p.scale.x, local.y * p.scale.y}, p.angle);
}

void Object::setPosition(Vec3 p) {
  if (!parent_) {
    localPosition_ = p;
  } else {
    Vec3 pp = parent_->position();
    Vec2 s = parent_->scale();
    // Undoes worldPose in reverse order: subtract, turn back, divide by scale. An axis with parent
    // scale 0 can't be inverted and gets local 0.
    Vec2 d = rotated(Vec2{p.x - pp.x, p.y - pp.y}, -parent_->angle());
    localPosition_ = {s.x != 0 ? d.x / s.x : 0, s.y != 0 ? d.y / s.y : 0, p.z - pp.z};
  }
  transformChanged();
}

void Object::setAngle(float degrees) {
  localAngle_ = parent_ ? degrees - parent_->angle() : degrees;
  transformChanged();
}

void Object::transformChanged() {
  if (body_) body_->syncFromObject();
  for (auto& c : components_)
    if (auto* collider = dynamic_cast<Collider*>(c.get())) collider->objectMoved();
}

// Depth first: a child's whole subtree is searched before its next sibling. Null if no descendant
// matches.
Object* Object::findChild(const std::string& name) const {
  for (Object* child : children_) {
    if (child->name_ == name) return child;
    if (Object* found = child->findChild(name)) return found;
  }
  return nullptr;
}

void Object::setParent(Object* parent) {
  if (parent == parent_) return;
  // World position and angle are read before relinking, while the old parent still defines them,
  // then set again under the new one. The local scale stays, so the world scale may change.
  Vec3 p = position();
  float a = angle();
  auto& oldList = parent_ ? parent_->children_ : world_->roots_;
  oldList.erase(std::remove(oldList.begin(), oldList.end(), this), oldList.end());
  parent_ = parent;
  (parent_ ? parent_->children_ : world_->roots_).push_back(this);
  setPosition(p);
  setAngle(a);
  refreshActiveInHierarchy(parent_ ? parent_->activeInHierarchy_ : true);
}

void Object::attach(std::unique_ptr<Component> component, const std::type_info& type) {
  Component* raw = component.get();
  // The owner and type are filled in before the world gets the pointer.
  raw->object_ = this;
  raw->type_ = &type;
  components_.push_back(std::move(component));
  world_->registerComponent(raw, type);
}

void Object::remove() { world_->markForRemoval(*this); }

}  // namespace engine
