#pragma once
// An object in a scene: name, tag, physics layer, active flag, a 2D transform with depth,
// a parent with children, and components. Objects are owned by the World; game code holds
// them by reference during a callback, or by ObjectRef across frames.
//
// The world pose (position, angle, scale in the world) is worked out on first use and kept
// until this object or one of its ancestors moves, turns, scales or changes parent; reading it
// again costs nothing. A move marks the object and everything under it stale, stopping at
// objects that are stale already (an object is never fresh below a stale ancestor).

#include <cstdint>
#include <memory>
#include <string>
#include <type_traits>
#include <typeindex>
#include <vector>

#include "engine/math.h"
#include "engine/world/component.h"

namespace engine {

class World;
class RigidBody;
class Collider;
class Drawable;

using ObjectId = std::uint64_t;

class Object {
 public:
  Object(const Object&) = delete;
  Object& operator=(const Object&) = delete;
  ~Object();

  ObjectId id() const { return id_; }
  World& world() const { return *world_; }

  const std::string& name() const { return name_; }
  /// Renames the object; searches by name see the new name at once.
  void setName(std::string name);
  const std::string& tag() const { return tag_; }
  void setTag(std::string tag);
  /// Physics layer, 0 to 31. Colliders of the object use it from their next creation on.
  int layer() const { return layer_; }
  void setLayer(int layer);

  /// The object's own flag; `activeInHierarchy` also needs every ancestor active.
  bool activeSelf() const { return activeSelf_; }
  bool activeInHierarchy() const { return activeInHierarchy_; }
  /// Activating runs onCreate of components that never had it; deactivating stops every callback
  /// under this object.
  void setActive(bool active);

  /// True once remove() was called; the object still exists until the end of the frame.
  bool removalPending() const { return removalPending_; }
  /// Keeps the object (a root object) when another scene is loaded.
  void keepAcrossLoads() { keepAcrossLoads_ = true; }
  bool keptAcrossLoads() const { return keepAcrossLoads_; }

  // --- transform (degrees, counter-clockwise; z is depth, kept apart from the 2D pose) ---
  Vec3 localPosition() const { return localPosition_; }
  float localAngle() const { return localAngle_; }
  Vec2 localScale() const { return localScale_; }
  void setLocalPosition(Vec3 p);
  void setLocalAngle(float degrees);
  void setLocalScale(Vec2 s);

  Vec3 position() const;     // in the world
  float angle() const;       // in the world, degrees
  Vec2 scale() const;        // accumulated scale
  void setPosition(Vec3 p);  // moves a physics body on this object at once
  void setPosition(Vec2 p) { setPosition(Vec3{p.x, p.y, position().z}); }
  void setAngle(float degrees);
  /// The object's own up axis in the world.
  Vec2 up() const { return facing(angle()); }
  /// World point of a point given in this object's local frame.
  Vec2 toWorld(Vec2 local) const;
  /// Position, angle and accumulated scale in the world, worked out in one walk up the tree.
  struct Pose {
    Vec3 position;
    float angle;
    Vec2 scale;
  };
  Pose worldPose() const;

  // --- hierarchy ---
  Object* parent() const { return parent_; }
  const std::vector<Object*>& children() const { return children_; }
  /// The first child (at any depth, depth first) with this name, or nullptr.
  Object* findChild(const std::string& name) const;
  /// Re-parents keeping the world pose; the object becomes the parent's last child.
  void setParent(Object* parent);
  /// Moves the object to place `index` among its siblings (the roots, for a root object); an
  /// index past the end makes it the last. Searches and dumps follow the new order.
  void setSiblingIndex(std::size_t index);
  /// The object's place among its siblings.
  std::size_t siblingIndex() const;

  // --- components ---
  /// Creates a component of type T. Outside a build (template copy or scene load) its onCreate
  /// runs at once if the object is active; inside a build, when the build ends.
  template <typename T, typename... Args>
  T& add(Args&&... args) {
    static_assert(std::is_base_of_v<Component, T>, "a component derives from engine::Component");
    auto owned = std::make_unique<T>(std::forward<Args>(args)...);
    T& ref = *owned;
    Kinds kinds;
    kinds.callbacks = Component::callbacksOf<T>();
    kinds.isCollider = std::is_base_of_v<Collider, T>;
    kinds.isBody = std::is_base_of_v<RigidBody, T>;
    if constexpr (std::is_base_of_v<Drawable, T>) kinds.drawable = &ref;
    attach(std::move(owned), typeid(T), kinds);
    return ref;
  }
  /// The first component of exactly type T (or derived from it) on this object, or nullptr.
  template <typename T>
  T* get() const {
    for (auto& c : components_)
      if (auto* t = dynamic_cast<T*>(c.get())) return t;
    return nullptr;
  }
  /// The first T on this object or the nearest ancestor.
  template <typename T>
  T* getInParents() const {
    for (const Object* o = this; o; o = o->parent_)
      if (auto* t = o->get<T>()) return t;
    return nullptr;
  }
  const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

  /// Marks this object and everything under it for removal at the end of the frame.
  void remove();

  /// For a root object: grows whenever its tree changes shape or what a search sees in it, as
  /// World::structureVersion() does for the whole world (an object of the tree made, marked for
  /// removal or destroyed, activated or deactivated, moved in or out, renamed, re-tagged or
  /// given a component). Moves and turns leave it as it is. Below a root it means nothing.
  std::uint64_t treeVersion() const { return treeVersion_; }

  /// The body that moves this object, if any (set by RigidBody).
  RigidBody* body() const { return body_; }

 private:
  friend class World;
  friend class RigidBody;
  friend class Collider;
  /// The first RigidBody component on this object or the nearest ancestor (created or not).
  RigidBody* bodyInParents() const;
  // What add<T>() knows of T at compile time.
  struct Kinds {
    std::uint8_t callbacks = 0;
    bool isCollider = false;
    bool isBody = false;
    Drawable* drawable = nullptr;
  };
  Object(World& world, ObjectId id, std::string name);
  void attach(std::unique_ptr<Component> component, const std::type_info& type, const Kinds& kinds);
  void refreshActiveInHierarchy(bool parentActive);
  void transformChanged();
  /// Marks this pose and every pose under it stale.
  void invalidatePose();
  std::vector<Object*>& siblings();

  World* world_;
  ObjectId id_;
  std::string name_;
  std::string tag_ = "Untagged";
  int layer_ = 0;
  bool activeSelf_ = true;
  bool activeInHierarchy_ = true;
  bool removalPending_ = false;
  bool keepAcrossLoads_ = false;
  Vec3 localPosition_{};
  float localAngle_ = 0;
  Vec2 localScale_{1, 1};
  Object* parent_ = nullptr;
  std::vector<Object*> children_;
  std::vector<std::unique_ptr<Component>> components_;
  RigidBody* body_ = nullptr;
  int colliders_ = 0;                         // how many Collider components it carries
  std::vector<Object*>* nameList_ = nullptr;  // the world's list of objects of its name
  std::size_t nameSlot_ = 0;                  // its place there
  mutable Pose pose_{};                       // the world pose, while poseFresh_
  mutable bool poseFresh_ = false;
  std::uint64_t treeVersion_ = 0;  // on roots: see treeVersion()
};

}  // namespace engine
