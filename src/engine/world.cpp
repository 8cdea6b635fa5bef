/*
 * Owns the objects and carries their components from creation to freeing. New objects are stored
 * by id and linked to a parent or to the roots. Their components are listed here, wait for
 * onCreate while a Build is open, then for onStart in runStarts, and only then join the step and
 * frame passes. Removal is staged: markForRemoval queues a tree, flushRemovals unlinks it and
 * moves it to the graveyard, and buryDead frees it. The lists hold plain pointers, so buryDead
 * must purge them before it frees anything.
 */
#include "engine/world.h"

#include <algorithm>

#include "engine/engine.h"

namespace engine {

Engine& Component::engine() const { return object_->world().engine(); }

ObjectRef::ObjectRef(const Object* object) : id_(object ? object->id() : 0) {
  if (object) world_ = object->world().token();
}

// An expired world gives null just as an unknown id does, so a reference may outlive both its
// object and its world.
Object* ObjectRef::get() const {
  auto world = world_.lock();
  return world ? (*world)->get(id_) : nullptr;
}

World::World(Engine& engine) : engine_(engine), self_(std::make_shared<World* const>(this)) {}

World::~World() {
  // Children before parents, so components never outlive what they point at.
  while (!roots_.empty()) destroyTree(*roots_.back());
  // Runs while the token still stands, so a reference read in a component's destructor reaches the
  // world and gets null for a buried object.
  buryDead();
  self_.reset();
}

World::Build::Build(World& world) : world_(world) { ++world_.buildDepth_; }

World::Build::~Build() {
  // Builds nest, and only the outermost one brings the depth to 0 and creates what was held back.
  if (--world_.buildDepth_ == 0) world_.createPending();
}

Object& World::create(std::string name, Object* parent) {
  ObjectId id = nextId_++;
  auto owned = std::unique_ptr<Object>(new Object(*this, id, std::move(name)));
  Object& object = *owned;
  objects_.emplace(id, std::move(owned));
  object.parent_ = parent;
  (parent ? parent->children_ : roots_).push_back(&object);
  object.activeInHierarchy_ = parent ? parent->activeInHierarchy_ : true;
  return object;
}

Object& World::copy(const ObjectTemplate& tmpl, Vec3 position, float angle, Object* parent) {
  // Closes as the function returns, so onCreate sees the position and angle set below. Inside an
  // outer Build the hooks wait for that one instead.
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

namespace {
// Depth first, each object before its children. An inactive object hides its whole subtree from
// the search.
Object* findIn(const std::vector<Object*>& list, const std::string& name) {
  for (Object* o : list) {
    if (!o->activeInHierarchy()) continue;
    if (o->name() == name) return o;
    if (Object* found = findIn(o->children(), name)) return found;
  }
  return nullptr;
}
}  // namespace

Object* World::find(const std::string& name) const { return findIn(roots_, name); }

void World::registerComponent(Component* component, const std::type_info& type) {
  components_.push_back(component);
  byType_[type].push_back(component);
  if (auto* drawable = dynamic_cast<Drawable*>(component)) drawables_.push_back({component, drawable});
  if (buildDepth_ > 0) {
    pendingCreate_.push_back(component);
  } else {
    createNow(component);
  }
}

void World::createNow(Component* c) {
  // An inactive object's component is dropped here, not requeued; activated() picks it up later.
  if (c->dead_ || c->created_ || !c->object_->activeInHierarchy()) return;
  c->created_ = true;
  // Queued before the hook runs, so components created inside onCreate start after this one.
  pendingStart_.push_back(c);
  c->onCreate();
}

void World::createPending() {
  std::vector<Component*> batch;
  // Swapped out because onCreate may open a Build and add to the pending list during the loop.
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
  // The count is fixed and entries are read by index, as a hook may add components and make the
  // vector reallocate.
  std::size_t n = components_.size();
  for (std::size_t i = 0; i < n; ++i) {
    Component* c = components_[i];
    if (c->started_ && !c->dead_ && c->object_->activeInHierarchy()) c->onPhysicsStep();
  }
}

void World::runStarts() {
  std::vector<Component*> batch;
  batch.swap(pendingStart_);
  for (Component* c : batch) {
    if (c->dead_) continue;
    if (!c->object_->activeInHierarchy()) {
      pendingStart_.push_back(c);  // starts when its object is active again
      continue;
    }
    c->started_ = true;
    c->onStart();
  }
}

void World::runFrameCallbacks() {
  std::size_t n = components_.size();
  for (std::size_t i = 0; i < n; ++i) {
    Component* c = components_[i];
    if (c->started_ && !c->dead_ && c->object_->activeInHierarchy()) c->onFrame();
  }
}

void World::collectDrawing(DrawList& list) {
  for (auto [c, drawable] : drawables_)
    if (c->created_ && !c->dead_ && c->object_->activeInHierarchy()) drawable->addDrawing(list);
}

void World::markForRemoval(Object& root) {
  // The mark covers the subtree, so a later call on a descendant ends here. A child marked before
  // its parent stays queued beside it.
  if (root.removalPending_) return;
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

void World::clearForSceneLoad() {
  // A copy, because destroyTree takes entries out of roots_.
  std::vector<Object*> doomed;
  for (Object* o : roots_)
    if (!o->keepAcrossLoads_) doomed.push_back(o);
  for (Object* o : doomed) destroyTree(*o);
  removals_.clear();
  buryDead();
}

void World::destroyTree(Object& object) {
  auto& siblings = object.parent_ ? object.parent_->children_ : roots_;
  siblings.erase(std::remove(siblings.begin(), siblings.end(), &object), siblings.end());
  buryTree(object);
}

// Moves a subtree to the graveyard, last child first: a parent P with children A and B is buried
// as B, A, P. Its ids stop resolving at once, while the memory stays until buryDead.
void World::buryTree(Object& object) {
  // The whole subtree goes, so only its root leaves its parent's list.
  for (auto child = object.children_.rbegin(); child != object.children_.rend(); ++child) buryTree(**child);
  object.children_.clear();
  for (auto& c : object.components_) c->dead_ = true;
  auto it = objects_.find(object.id());
  graveyard_.push_back(std::move(it->second));  // children first: they go before their parents
  objects_.erase(it);
}

void World::buryDead() {
  if (graveyard_.empty()) return;
  auto dead = [](Component* c) { return c->dead_; };
  std::erase_if(components_, dead);
  for (auto& [type, list] : byType_) std::erase_if(list, dead);
  std::erase_if(drawables_, [](const auto& d) { return d.first->dead_; });
  std::erase_if(pendingCreate_, dead);
  std::erase_if(pendingStart_, dead);
  // Reset one by one to keep the burial order, which clearing the vector would not promise.
  for (auto& o : graveyard_) o.reset();
  graveyard_.clear();
}

}  // namespace engine
