#pragma once
// The base of every behaviour attached to an object.
//
// The engine calls five hooks, never on an inactive object:
//   onCreate      once, when the component is created (for objects built from a template or a
//                 scene: after the whole tree is built, so settings are in place);
//   onStart       once, before the component's first frame;
//   onFrame       every frame, after the physics steps of that frame;
//   onPhysicsStep every fixed physics step (0.02 s of scaled time);
//   onTriggerContact when a trigger collider of this object touches another collider, or another
//                 trigger touches a collider of this object. Called after the Box2D step, so the
//                 handler may create and remove objects freely.
// A component created on an inactive object gets onCreate and onStart when it is first activated.

#include <string>
#include <typeinfo>

namespace engine {

class Object;
class Engine;
class Collider;

class Component {
 public:
  Component() = default;
  Component(const Component&) = delete;
  Component& operator=(const Component&) = delete;
  virtual ~Component() = default;

  virtual void onCreate() {}
  virtual void onStart() {}
  virtual void onFrame() {}
  virtual void onPhysicsStep() {}
  virtual void onTriggerContact(Collider& other) { (void)other; }

  /// The object this component is attached to; valid for the component's whole life.
  Object& object() const { return *object_; }
  /// The engine that runs this component.
  Engine& engine() const;

  bool created() const { return created_; }
  bool started() const { return started_; }

 protected:
  /// Called by the engine when the object's active-in-hierarchy state changes after creation.
  /// Only engine components (bodies, colliders, sprites) need it.
  virtual void onActiveChanged(bool active) { (void)active; }

 private:
  friend class Object;
  friend class World;
  Object* object_ = nullptr;
  const std::type_info* type_ = nullptr;  // the class it was added as, for searches
  bool created_ = false;
  bool dead_ = false;  // its object was destroyed; dropped from the lists at once
  bool started_ = false;
};

}  // namespace engine
