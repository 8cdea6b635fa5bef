#pragma once
// The objects of the running game: creation, template copies, deferred removal, searches and
// the dispatch of component callbacks in creation order.
//
// What each operation costs: the frame and physics-step callbacks walk only the components that
// override them; a removal costs in proportion to the objects and components removed; a search
// by name looks its name up in an index (kept through renames and removals) and, when several
// objects share the name, compares their places in the tree; a search by class walks the
// components of that class.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "engine/platform/draw_list.h"
#include "engine/world/object.h"
#include "engine/world/object_template.h"

namespace engine {

class Engine;

/// Components in creation order, as the world keeps them for a callback or a class. A removal
/// leaves a hole (null) in constant time; the end of a frame closes the holes up once they make
/// half of the list, so removals cost in proportion to what is removed.
struct CallbackList {
  std::vector<Component*> items;
  std::size_t holes = 0;
  bool queued = false;  // waits to be closed up at the end of this removal
};

/// A reference to an object that survives its removal, and the end of its world (a class-wide
/// field may hold one across engines in tests): get() then gives nullptr. Like its world, a
/// reference is used on one thread at a time.
class ObjectRef {
 public:
  ObjectRef() = default;
  ObjectRef(const Object* object);  // NOLINT: implicit on purpose, refs are made from objects
  Object* get() const;
  explicit operator bool() const { return get() != nullptr; }
  Object* operator->() const { return get(); }

 private:
  // Whether the world still stands is read from its token without taking a share of it (two
  // atomic read-modify-writes a call, a good part of a battle frame): only the world's own
  // thread ends it.
  std::weak_ptr<World* const> token_;
  World* world_ = nullptr;
  ObjectId id_ = 0;
};

/// A reference to a component that survives its object's removal: get() then gives nullptr.
template <typename T>
class ComponentRef {
 public:
  ComponentRef() = default;
  ComponentRef(T* component)  // NOLINT: implicit on purpose, like ObjectRef
      : object_(component ? &component->object() : nullptr), component_(component) {}
  T* get() const { return object_.get() ? component_ : nullptr; }
  explicit operator bool() const { return get() != nullptr; }
  T* operator->() const { return get(); }
  /// Two references are equal when they reach the same component now (two gone ones are).
  friend bool operator==(const ComponentRef& a, const ComponentRef& b) { return a.get() == b.get(); }

 private:
  ObjectRef object_;
  T* component_ = nullptr;
};

class World {
 public:
  explicit World(Engine& engine);
  /// The token ObjectRefs watch.
  const std::shared_ptr<World* const>& token() const { return self_; }
  ~World();
  World(const World&) = delete;
  World& operator=(const World&) = delete;

  Engine& engine() const { return engine_; }

  /// Creates an empty active object at the origin of `parent` (or the world).
  Object& create(std::string name, Object* parent = nullptr);
  /// Copies a template at a world position and rotation, under `parent` if given. The copy's
  /// components get onCreate before this returns (unless it is inside another build).
  Object& copy(const ObjectTemplate& tmpl, Vec3 position, float angle, Object* parent = nullptr);
  Object& copy(const TemplateRef& tmpl, Vec3 position, float angle, Object* parent = nullptr) {
    return copy(*tmpl, position, angle, parent);
  }

  /// While a Build is alive, components added anywhere get onCreate only when the outermost Build
  /// ends, in the order they were added: a scene or template tree is complete before it runs.
  class Build {
   public:
    explicit Build(World& world);
    ~Build();
    Build(const Build&) = delete;
    Build& operator=(const Build&) = delete;

   private:
    World& world_;
  };

  // --- searches (objects pending removal are still found until the end of the frame) ---
  /// The first active object with this name, depth first in creation order (the order of
  /// roots() and children(), which setParent and setSiblingIndex change).
  Object* find(const std::string& name) const;
  Object* get(ObjectId id) const;
  /// The first active component of exactly class T, in creation order.
  template <typename T>
  T* findComponent() const {
    const CallbackList* list = typeList(typeid(T));
    if (!list) return nullptr;
    for (Component* c : list->items)
      if (c && c->object().activeInHierarchy()) return static_cast<T*>(c);
    return nullptr;
  }
  /// Every active component of exactly class T, in creation order.
  template <typename T>
  std::vector<T*> findComponents() const {
    std::vector<T*> out;
    findComponents(out);
    return out;
  }
  /// The same into `out` (cleared first), so a caller that keeps `out` allocates nothing.
  template <typename T>
  void findComponents(std::vector<T*>& out) const {
    out.clear();
    const CallbackList* list = typeList(typeid(T));
    if (!list) return;
    for (Component* c : list->items)
      if (c && c->object().activeInHierarchy()) out.push_back(static_cast<T*>(c));
  }
  /// How many active components of exactly class T exist.
  template <typename T>
  int countComponents() const {
    const CallbackList* list = typeList(typeid(T));
    if (!list) return 0;
    int n = 0;
    for (Component* c : list->items) n += c && c->object().activeInHierarchy() ? 1 : 0;
    return n;
  }
  const std::vector<Object*>& roots() const { return roots_; }
  std::size_t objectCount() const { return objects_.size(); }
  /// Grows whenever the tree changes shape or what a search sees: an object made, marked for
  /// removal or destroyed, activated or deactivated, re-parented, moved among its siblings,
  /// renamed or re-tagged, or given a component. Moves and turns leave it as it is. A reader
  /// that keeps pointers into the tree, and what it found by name, tag or place, knows them
  /// all still valid while this stays the same.
  std::uint64_t structureVersion() const { return structureVersion_; }
  /// The same for the tree of one root object (Object::treeVersion()).

  // --- frame phases, driven by Engine ---
  /// Asks every active, created Drawable component for its drawing.
  void collectDrawing(DrawList& list);
  void runPhysicsStepCallbacks();
  void runStarts();
  void runFrameCallbacks();
  /// Destroys every object marked for removal. Never called inside a Box2D step or callback.
  void flushRemovals();
  /// Destroys every root object not kept across loads, at once (a scene load).
  void clearForSceneLoad();

 private:
  friend class Object;
  void registerComponent(Component* component, const std::type_info& type);
  /// Counts a change of shape at `where` (null: of the list of roots only): the world's version
  /// and that of the tree holding `where` move.
  void changed(const Object* where);
  const CallbackList* typeList(const std::type_info& type) const;
  CallbackList& typeListFor(const std::type_info& type);
  void renamed(Object& object, std::string name);
  void indexName(Object& object);
  void unindexName(Object& object);
  void createPending();
  void createNow(Component* component);
  void activated(Object& object);
  void markForRemoval(Object& root);
  void destroyTree(Object& object);
  void buryTree(Object& object);
  void buryDead();

  Engine& engine_;
  std::shared_ptr<World* const> self_;  // expires with the world, so ObjectRefs can tell
  ObjectId nextId_ = 1;
  std::unordered_map<ObjectId, std::unique_ptr<Object>> objects_;
  std::vector<Object*> roots_;
  CallbackList frameList_;                                    // components that override onFrame, creation order
  CallbackList stepList_;                                     // components that override onPhysicsStep
  CallbackList drawables_;                                    // components that are also Drawable
  CallbackList pendingStart_;                                 // created, not started yet
  std::vector<Component*> startBatch_;                        // the starts of this frame, taken from pendingStart_
  std::unordered_map<std::type_index, CallbackList> byType_;  // nodes never move: components point at theirs
  // The same lists by the address of the class's type_info: hashing a pointer is cheap, hashing a
  // type_index hashes the class's name. A class with two type_info objects (one per shared
  // library) gets two entries here and one list in byType_.
  mutable std::unordered_map<const std::type_info*, CallbackList*> byTypeAddress_;
  std::unordered_map<std::string, std::vector<Object*>> byName_;            // every object, active or not
  std::size_t emptyNames_ = 0;                                              // entries of byName_ whose last object went
  std::pair<const std::string, std::vector<Object*>>* lastName_ = nullptr;  // the entry used last
  std::vector<CallbackList*> compactable_;  // class lists that got holes in this removal
  std::vector<Component*> pendingCreate_;   // only during a build, which no removal interrupts
  std::vector<Object*> removals_;
  std::vector<std::unique_ptr<Object>> graveyard_;  // destroyed this flush, freed after the lists
  int buildDepth_ = 0;
  std::uint64_t structureVersion_ = 0;
};

}  // namespace engine
