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
//
// Only components that override a per-frame hook are called for it. Object::add<T>() works out,
// at compile time, which of onFrame, onPhysicsStep and onTriggerContact class T (or a base
// between T and Component) declares: `&T::onFrame` names Component's own function exactly when
// nothing below overrides it. The rule this needs: the hooks are public overrides (a private
// override fails to compile, it is never silently skipped). A component that is never added
// through add<T>() does not exist, so no component escapes the rule.

#include <array>
#include <cstdint>
#include <string>
#include <type_traits>
#include <typeinfo>

namespace engine {

class Object;
class Engine;
class Collider;
class RigidBody;
class Drawable;
struct CallbackList;

class Component {
 public:
  /// The per-frame hooks a component may override, as bits of a mask.
  enum Callback : std::uint8_t {
    kOnFrame = 1,
    kOnPhysicsStep = 2,
    kOnTriggerContact = 4,
  };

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
  /// The Callback bits of the hooks this component's class overrides.
  std::uint8_t callbacks() const { return callbacks_; }

  /// The Callback bits that class T overrides (T derived from Component).
  template <typename T>
  static constexpr std::uint8_t callbacksOf() {
    std::uint8_t mask = 0;
    if constexpr (!std::is_same_v<decltype(&T::onFrame), decltype(&Component::onFrame)>) mask |= kOnFrame;
    if constexpr (!std::is_same_v<decltype(&T::onPhysicsStep), decltype(&Component::onPhysicsStep)>)
      mask |= kOnPhysicsStep;
    if constexpr (!std::is_same_v<decltype(&T::onTriggerContact), decltype(&Component::onTriggerContact)>)
      mask |= kOnTriggerContact;
    return mask;
  }

 protected:
  /// Called by the engine when the object's active-in-hierarchy state changes after creation.
  /// Only engine components (bodies, colliders, sprites) need it.
  virtual void onActiveChanged(bool active) { (void)active; }

 private:
  friend class Object;
  friend class World;
  // The engine's lists a component sits in; each remembers its place there, so a removal
  // leaves a hole in constant time instead of searching the list.
  enum List : std::uint8_t { kFrameList, kStepList, kTypeList, kDrawList, kStartList, kListCount };
  Object* object_ = nullptr;
  const std::type_info* type_ = nullptr;  // the class it was added as, for searches
  CallbackList* typeList_ = nullptr;      // the world's list of that class
  Drawable* drawable_ = nullptr;          // itself as a Drawable, when it is one
  std::array<std::int32_t, kListCount> slot_{-1, -1, -1, -1, -1};
  std::uint8_t callbacks_ = 0;
  bool isCollider_ = false;
  bool isBody_ = false;
  bool created_ = false;
  bool dead_ = false;  // its object was destroyed; its list places are holes from then on
  bool started_ = false;
};

}  // namespace engine
