/*
 * Keeps an object's place in the tree, its active state, its transform and its components. Local
 * values are what is stored; the world pose is worked out on demand from the parents and cached
 * until a change marks it and the poses below it stale. Activity flows down the tree in the same
 * way, but at once, and tells components as it goes. Registration and removal are passed on to the
 * world.
 */
#include "engine/world/object.h"

#include <algorithm>

#include "engine/world/physics_components.h"
#include "engine/world/world.h"

namespace engine {

Object::Object(World& world, ObjectId id, std::string name) : world_(&world), id_(id), name_(std::move(name)) {}

Object::~Object() {
  // Newest first, so a collider goes before the body it is fixed to.
  while (!components_.empty()) components_.pop_back();
}

void Object::setName(std::string name) {
  if (name == name_) return;
  world_->renamed(*this, std::move(name));
}

void Object::setTag(std::string tag) {
  if (tag == tag_) return;
  tag_ = std::move(tag);
  world_->changed(this);
}

void Object::setLayer(int layer) { layer_ = std::clamp(layer, 0, 31); }

void Object::setActive(bool active) {
  if (activeSelf_ == active) return;
  activeSelf_ = active;
  world_->changed(this);
  // The parent's state counts too: an object switched on under an inactive parent stays inactive
  // in the hierarchy.
  refreshActiveInHierarchy(parent_ ? parent_->activeInHierarchy_ : true);
}

void Object::refreshActiveInHierarchy(bool parentActive) {
  bool now = parentActive && activeSelf_;
  if (now != activeInHierarchy_) {
    activeInHierarchy_ = now;
    // Only components already created are told; those still waiting are created by activated()
    // below and get no change notice for this switch.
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

void Object::setLocalScale(Vec2 s) {
  localScale_ = s;
  invalidatePose();
}

void Object::invalidatePose() {
  // A fresh pose below a stale one never exists, so a stale object ends the walk.
  if (!poseFresh_) return;
  poseFresh_ = false;
  for (Object* child : children_) child->invalidatePose();
}

// Fills the parents' caches before its own, which keeps the rule that a fresh pose has only fresh
// ones above it.
Object::Pose Object::worldPose() const {
  if (poseFresh_) return pose_;
  if (!parent_) {
    pose_ = {localPosition_, localAngle_, localScale_};
  } else {
    const Pose p = parent_->worldPose();
    // Scaled by the parent, then turned, then moved: local (3, 1) under an unrotated parent at
    // (10, 0) with scale 2 lands at (16, 2).
    const Vec2 offset = rotated({localPosition_.x * p.scale.x, localPosition_.y * p.scale.y}, p.angle);
    pose_ = {{p.position.x + offset.x, p.position.y + offset.y, p.position.z + localPosition_.z},
             p.angle + localAngle_,
             {p.scale.x * localScale_.x, p.scale.y * localScale_.y}};
  }
  poseFresh_ = true;
  return pose_;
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
    const Pose pp = parent_->worldPose();
    // Undoes worldPose() in reverse order: subtract the parent's position, turn back, divide by
    // its scale. World (16, 2) under a parent at (10, 0) with scale 2 and no rotation gives local
    // (3, 1).
    Vec2 d = rotated(Vec2{p.x - pp.position.x, p.y - pp.position.y}, -pp.angle);
    // A parent axis scaled to 0 cannot be inverted, so the local coordinate becomes 0 there.
    localPosition_ = {pp.scale.x != 0 ? d.x / pp.scale.x : 0, pp.scale.y != 0 ? d.y / pp.scale.y : 0,
                      p.z - pp.position.z};
  }
  transformChanged();
}

void Object::setAngle(float degrees) {
  // Under a parent at 30 degrees, a world angle of 90 is stored as 60.
  localAngle_ = parent_ ? degrees - parent_->angle() : degrees;
  transformChanged();
}

void Object::transformChanged() {
  // Comes first, so that whatever asks for the pose during the notices below gets the new one.
  invalidatePose();
  if (body_) body_->syncFromObject();
  // The count kept by attach() spares objects without colliders the scan on every move.
  if (colliders_ == 0) return;
  for (auto& c : components_)
    if (c->isCollider_) static_cast<Collider*>(c.get())->objectMoved();
}

// Depth first, excluding this object; unlike World::find, it also looks at inactive objects.
Object* Object::findChild(const std::string& name) const {
  for (Object* child : children_) {
    if (child->name_ == name) return child;
    if (Object* found = child->findChild(name)) return found;
  }
  return nullptr;
}

RigidBody* Object::bodyInParents() const {
  // Starts at the object itself, so its own body wins over one further up.
  for (const Object* o = this; o; o = o->parent_)
    for (auto& c : o->components_)
      if (c->isBody_) return static_cast<RigidBody*>(c.get());
  return nullptr;
}

std::vector<Object*>& Object::siblings() { return parent_ ? parent_->children_ : world_->roots_; }

// Keeps the world position and angle across the move; the local scale is kept instead, so the
// world scale follows the new parent. The parent must not be this object or one of its
// descendants, or walks up the tree would never end.
void Object::setParent(Object* parent) {
  if (parent == parent_) return;
  world_->changed(this);  // the tree it leaves

  // Read while the old parent is still linked, as the pose depends on it.
  const Pose was = worldPose();
  auto& oldList = siblings();
  oldList.erase(std::remove(oldList.begin(), oldList.end(), this), oldList.end());
  parent_ = parent;
  siblings().push_back(this);
  invalidatePose();
  setPosition(was.position);
  setAngle(was.angle);
  refreshActiveInHierarchy(parent_ ? parent_->activeInHierarchy_ : true);
  world_->changed(this);  // the tree it joins (itself, as a root)
}

std::size_t Object::siblingIndex() const {
  const auto& list = parent_ ? parent_->children_ : world_->roots_;
  return static_cast<std::size_t>(std::find(list.begin(), list.end(), this) - list.begin());
}

void Object::setSiblingIndex(std::size_t index) {
  world_->changed(this);
  auto& list = siblings();
  const auto at = std::find(list.begin(), list.end(), this);
  // An index past the end means the last place.
  const auto to = list.begin() + static_cast<std::ptrdiff_t>(std::min(index, list.size() - 1));
  // Rotating shifts the objects between by one and keeps their order: in A B C D, moving A to 2
  // gives B C A D, and moving D to 1 gives A D B C.
  if (at < to)
    std::rotate(at, at + 1, to + 1);
  else if (to < at)
    std::rotate(to, at, at + 1);
}

void Object::attach(std::unique_ptr<Component> component, const std::type_info& type, const Kinds& kinds) {
  Component* raw = component.get();
  raw->object_ = this;
  raw->type_ = &type;
  raw->callbacks_ = kinds.callbacks;
  raw->isCollider_ = kinds.isCollider;
  raw->isBody_ = kinds.isBody;
  raw->drawable_ = kinds.drawable;
  if (kinds.isCollider) ++colliders_;
  components_.push_back(std::move(component));
  // Last, because registering may run onCreate at once, and the hook needs object() and the
  // component's place in the list.
  world_->registerComponent(raw, type);
}

// Only queues the tree; the object stays usable until the world flushes its removals.
void Object::remove() { world_->markForRemoval(*this); }

}  // namespace engine
