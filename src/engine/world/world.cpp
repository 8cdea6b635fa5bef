#include "engine/world/world.h"

#include <algorithm>

#include "engine/engine.h"

namespace engine {

Engine& Component::engine() const { return object_->world().engine(); }

ObjectRef::ObjectRef(const Object* object) : id_(object ? object->id() : 0) {
  if (!object) return;
  token_ = object->world().token();
  world_ = &object->world();
}

Object* ObjectRef::get() const { return world_ && !token_.expired() ? world_->get(id_) : nullptr; }

namespace {

void listAdd(CallbackList& list, Component* c, std::int32_t& slot) {
  slot = static_cast<std::int32_t>(list.items.size());
  list.items.push_back(c);
}

void listDrop(CallbackList& list, Component* c, std::int32_t& slot) {
  // A place that no longer holds the component (it was handed out in a batch) is left alone.
  if (slot < 0 || static_cast<std::size_t>(slot) >= list.items.size() ||
      list.items[static_cast<std::size_t>(slot)] != c) {
    slot = -1;
    return;
  }
  list.items[static_cast<std::size_t>(slot)] = nullptr;
  ++list.holes;
  slot = -1;
}

// Closes the holes up once they are half the list; `slotOf` gives a component's place field.
template <typename SlotOf>
void listCompact(CallbackList& list, SlotOf slotOf) {
  if (list.holes == 0 || list.holes * 2 < list.items.size()) return;
  std::size_t out = 0;
  for (Component* c : list.items) {
    if (!c) continue;
    slotOf(c) = static_cast<std::int32_t>(out);
    list.items[out++] = c;
  }
  list.items.resize(out);
  list.holes = 0;
}

}  // namespace

World::World(Engine& engine) : engine_(engine), self_(std::make_shared<World* const>(this)) {}

World::~World() {
  // Children before parents, so components never outlive what they point at.
  while (!roots_.empty()) destroyTree(*roots_.back());
  buryDead();
  self_.reset();
}

World::Build::Build(World& world) : world_(world) { ++world_.buildDepth_; }

World::Build::~Build() {
  if (--world_.buildDepth_ == 0) world_.createPending();
}

Object& World::create(std::string name, Object* parent) {
  ObjectId id = nextId_++;
  changed(parent);
  auto owned = std::unique_ptr<Object>(new Object(*this, id, std::move(name)));
  Object& object = *owned;
  objects_.emplace(id, std::move(owned));
  object.parent_ = parent;
  (parent ? parent->children_ : roots_).push_back(&object);
  object.activeInHierarchy_ = parent ? parent->activeInHierarchy_ : true;
  indexName(object);
  return object;
}

Object& World::copy(const ObjectTemplate& tmpl, Vec3 position, float angle, Object* parent) {
  Build build(*this);
  Object& root = create(tmpl.name(), parent);
  root.setPosition(position);
  root.setAngle(angle);
  tmpl.build(root);
  return root;
}

Object* World::get(ObjectId id) const {
  auto it = objects_.find(id);
  return it == objects_.end() ? nullptr : it->second.get();
}

// ---------------------------------------------------------------- the name index

void World::indexName(Object& object) {
  // Objects of a template come in runs of one name: the last entry is tried before the map.
  if (!lastName_ || lastName_->first != object.name_) lastName_ = &*byName_.try_emplace(object.name_).first;
  auto& list = lastName_->second;
  if (list.empty() && list.capacity() > 0) --emptyNames_;  // an emptied entry in use again
  object.nameList_ = &list;
  object.nameSlot_ = list.size();
  list.push_back(&object);
}

void World::unindexName(Object& object) {
  auto& list = *object.nameList_;
  Object* last = list.back();
  list[object.nameSlot_] = last;
  last->nameSlot_ = object.nameSlot_;
  list.pop_back();
  object.nameList_ = nullptr;
  // A name that comes and goes keeps its entry, so a bullet made every frame costs no map node;
  // once most entries are empty they are swept, so ever-new names never pile up.
  if (list.empty() && ++emptyNames_ > byName_.size() / 2 + 64) {
    std::erase_if(byName_, [](const auto& entry) { return entry.second.empty(); });
    emptyNames_ = 0;
    lastName_ = nullptr;
  }
}

void World::renamed(Object& object, std::string name) {
  changed(&object);
  unindexName(object);
  object.name_ = std::move(name);
  indexName(object);
}

namespace {

// Whether `a` comes before `b` in a depth-first walk of the tree in creation order.
bool walkedBefore(const Object* a, const Object* b, const std::vector<Object*>& roots) {
  std::vector<const Object*> pathA, pathB;  // root first
  for (const Object* o = a; o; o = o->parent()) pathA.push_back(o);
  for (const Object* o = b; o; o = o->parent()) pathB.push_back(o);
  std::reverse(pathA.begin(), pathA.end());
  std::reverse(pathB.begin(), pathB.end());
  std::size_t i = 0;
  while (i < pathA.size() && i < pathB.size() && pathA[i] == pathB[i]) ++i;
  if (i == pathA.size()) return true;   // a is b or an ancestor of b: met first
  if (i == pathB.size()) return false;  // b is an ancestor of a
  const auto& siblings = i == 0 ? roots : pathA[i - 1]->children();
  for (const Object* o : siblings) {
    if (o == pathA[i]) return true;
    if (o == pathB[i]) return false;
  }
  return false;
}

}  // namespace

Object* World::find(const std::string& name) const {
  auto it = byName_.find(name);
  if (it == byName_.end()) return nullptr;
  Object* best = nullptr;
  for (Object* o : it->second)
    if (o->activeInHierarchy() && (!best || walkedBefore(o, best, roots_))) best = o;
  return best;
}

// ---------------------------------------------------------------- components and callbacks

const CallbackList* World::typeList(const std::type_info& type) const {
  if (auto fast = byTypeAddress_.find(&type); fast != byTypeAddress_.end()) return fast->second;
  auto it = byType_.find(type);
  if (it == byType_.end()) return nullptr;
  byTypeAddress_.emplace(&type, const_cast<CallbackList*>(&it->second));
  return &it->second;
}

CallbackList& World::typeListFor(const std::type_info& type) {
  if (auto fast = byTypeAddress_.find(&type); fast != byTypeAddress_.end()) return *fast->second;
  CallbackList& list = byType_[type];
  byTypeAddress_.emplace(&type, &list);
  return list;
}

void World::registerComponent(Component* component, const std::type_info& type) {
  changed(&component->object());
  CallbackList& byType = typeListFor(type);
  component->typeList_ = &byType;
  listAdd(byType, component, component->slot_[Component::kTypeList]);
  if (component->callbacks_ & Component::kOnFrame)
    listAdd(frameList_, component, component->slot_[Component::kFrameList]);
  if (component->callbacks_ & Component::kOnPhysicsStep)
    listAdd(stepList_, component, component->slot_[Component::kStepList]);
  if (component->drawable_) listAdd(drawables_, component, component->slot_[Component::kDrawList]);
  if (buildDepth_ > 0) {
    pendingCreate_.push_back(component);
  } else {
    createNow(component);
  }
}

void World::createNow(Component* c) {
  if (c->dead_ || c->created_ || !c->object_->activeInHierarchy()) return;
  c->created_ = true;
  listAdd(pendingStart_, c, c->slot_[Component::kStartList]);
  c->onCreate();
}

void World::createPending() {
  std::vector<Component*> batch;
  batch.swap(pendingCreate_);
  for (Component* c : batch) createNow(c);
}

void World::activated(Object& object) {
  // Components that were added while their object was inactive are created now.
  for (auto& c : object.components_)
    if (!c->created_) {
      if (buildDepth_ > 0)
        pendingCreate_.push_back(c.get());
      else
        createNow(c.get());
    }
}

void World::runPhysicsStepCallbacks() {
  // By index over those present now: a callback may add components (they wait for their start).
  const std::size_t n = stepList_.items.size();
  for (std::size_t i = 0; i < n; ++i) {
    Component* c = stepList_.items[i];
    if (c && c->started_ && !c->dead_ && c->object_->activeInHierarchy()) c->onPhysicsStep();
  }
}

void World::runStarts() {
  // The batch and the list trade their buffers, so components that wait on inactive objects go
  // back into a list that already has room: a frame with nothing to start allocates nothing.
  startBatch_.swap(pendingStart_.items);
  pendingStart_.holes = 0;
  for (Component* c : startBatch_) {
    if (!c) continue;
    c->slot_[Component::kStartList] = -1;
    if (c->dead_) continue;
    if (!c->object_->activeInHierarchy()) {
      listAdd(pendingStart_, c, c->slot_[Component::kStartList]);  // starts when active again
      continue;
    }
    c->started_ = true;
    c->onStart();
  }
  startBatch_.clear();
}

void World::runFrameCallbacks() {
  const std::size_t n = frameList_.items.size();
  for (std::size_t i = 0; i < n; ++i) {
    Component* c = frameList_.items[i];
    if (c && c->started_ && !c->dead_ && c->object_->activeInHierarchy()) c->onFrame();
  }
}

void World::collectDrawing(DrawList& list) {
  for (Component* c : drawables_.items)
    if (c && c->created_ && !c->dead_ && c->object_->activeInHierarchy()) c->drawable_->addDrawing(list);
}

// ---------------------------------------------------------------- removal

void World::markForRemoval(Object& root) {
  if (root.removalPending_) return;
  changed(&root);
  removals_.push_back(&root);
  std::vector<Object*> stack{&root};
  while (!stack.empty()) {
    Object* o = stack.back();
    stack.pop_back();
    o->removalPending_ = true;
    stack.insert(stack.end(), o->children_.begin(), o->children_.end());
  }
}

void World::flushRemovals() {
  while (!removals_.empty()) {
    std::vector<ObjectId> ids;
    for (Object* o : removals_) ids.push_back(o->id());
    removals_.clear();
    // An object may already be gone with a removed ancestor; look each up by id.
    for (ObjectId id : ids)
      if (Object* o = get(id)) destroyTree(*o);
  }
  buryDead();
}

void World::changed(const Object* where) {
  ++structureVersion_;
  if (!where) return;
  while (where->parent_) where = where->parent_;
  ++const_cast<Object*>(where)
        ->treeVersion_;  // NOLINT(cppcoreguidelines-pro-type-const-cast): the world owns its objects
}

void World::clearForSceneLoad() {
  changed(nullptr);
  // The root list is split once, not searched per root.
  std::vector<Object*> kept, doomed;
  for (Object* o : roots_) (o->keepAcrossLoads_ ? kept : doomed).push_back(o);
  roots_ = std::move(kept);
  for (Object* o : doomed) buryTree(*o);
  removals_.clear();
  buryDead();
}

void World::destroyTree(Object& object) {
  changed(object.parent());
  auto& siblings = object.siblings();
  siblings.erase(std::find(siblings.begin(), siblings.end(), &object));
  buryTree(object);
}

void World::buryTree(Object& object) {
  // The whole subtree goes, so only its root leaves its parent's list.
  for (auto child = object.children_.rbegin(); child != object.children_.rend(); ++child) buryTree(**child);
  object.children_.clear();
  for (auto& c : object.components_) {
    c->dead_ = true;
    listDrop(*c->typeList_, c.get(), c->slot_[Component::kTypeList]);
    listDrop(frameList_, c.get(), c->slot_[Component::kFrameList]);
    listDrop(stepList_, c.get(), c->slot_[Component::kStepList]);
    listDrop(drawables_, c.get(), c->slot_[Component::kDrawList]);
    listDrop(pendingStart_, c.get(), c->slot_[Component::kStartList]);
    if (!c->typeList_->queued) {
      c->typeList_->queued = true;
      compactable_.push_back(c->typeList_);
    }
  }
  unindexName(object);
  auto it = objects_.find(object.id());
  graveyard_.push_back(std::move(it->second));  // children first: they go before their parents
  objects_.erase(it);
}

void World::buryDead() {
  if (graveyard_.empty()) return;
  auto slot = [](Component::List list) { return [list](Component* c) -> std::int32_t& { return c->slot_[list]; }; };
  listCompact(frameList_, slot(Component::kFrameList));
  listCompact(stepList_, slot(Component::kStepList));
  listCompact(drawables_, slot(Component::kDrawList));
  listCompact(pendingStart_, slot(Component::kStartList));
  for (CallbackList* list : compactable_) {
    listCompact(*list, slot(Component::kTypeList));
    list->queued = false;
  }
  compactable_.clear();
  if (!pendingCreate_.empty()) std::erase_if(pendingCreate_, [](Component* c) { return c->dead_; });
  for (auto& o : graveyard_) o.reset();
  graveyard_.clear();
}

}  // namespace engine
