#include "engine/engine.h"

#include <algorithm>
#include <stdexcept>

#include "engine/log.h"
#include "engine/platform/ad_overlay.h"
#include "engine/ui/pointer_event_system.h"
#include "engine/world/physics_components.h"

namespace engine {

Engine::Engine(Services services)
    : random_(services.seed),
      store_(std::move(services.store)),
      vibration_(services.vibration ? std::move(services.vibration) : std::make_unique<HeadlessVibration>()),
      language_(services.language ? std::move(services.language) : std::make_unique<FixedSystemLanguage>()),
      http_(services.http ? std::move(services.http) : makeSystemHttpClient()),
      clipboard_(services.clipboard ? std::move(services.clipboard) : std::make_unique<MemoryClipboard>()),
      physics_(std::make_unique<PhysicsWorld>()),
      world_(std::make_unique<World>(*this)),
      ads_(services.ads ? std::move(services.ads) : std::make_unique<OverlayAdvertisements>()) {
  if (!store_) throw std::invalid_argument("the engine needs a store");
  ads_->bind(*this);
}

// With a side world running there are two pairs to take down. The set-aside physics world moves
// into `physics_` before its own world dies, so components that free bodies through the engine
// reach the right one.
Engine::~Engine() {
  ads_.reset();
  world_.reset();
  physics_.reset();  // the side world's, with its world gone
  if (aside_) {
    physics_ = std::move(aside_->physics);
    aside_->world.reset();
  }
}

void Engine::setListenerVolume(float v) { audio_.setListenerVolume(v); }

RectF Engine::safeRect() const {
  const Insets& i = safeArea_;
  const float w = screenSize_.x - i.left - i.right, h = screenSize_.y - i.top - i.bottom;
  return {i.left, i.top, w > 0 ? w : 0, h > 0 ? h : 0};
}

void Engine::loadScene(int number) {
  if (!scenes_.has(number)) {
    log::error("there is no scene " + std::to_string(number));
    return;
  }
  world_->clearForSceneLoad();
  // Every scene starts on a fresh physics world, so what a battle does never depends on the
  // scenes before it (Box2D's broad phase keeps the shape of its history, and a projectile
  // raises the step's substeps for good). Kept objects with colliders keep the world they use.
  if (physics_->box2d().GetBodyCount() == 1 && !physics_->groundBody()->GetFixtureList())
    physics_ = std::make_unique<PhysicsWorld>();
  store_->checkpointSoon();  // a load is a moment where copying the store's log costs nothing visible
  scenes_.current_ = number;
  World::Build build(*world_);
  scenes_.scenes_.at(number).builder(*world_);
}

void Engine::frame(float realSeconds) {
  if (frameStepSource) realSeconds = frameStepSource(realSeconds);
  ads_->deliverResults();
  time_.beginFrame(realSeconds);
  input_.beginFrame();
  ads_->frame();
  input_.setBlocked(ads_->showing());

  while (time_.takePhysicsStep()) runPhysicsStep();

  // Pointer dispatch: the scene's event system (the first active one), then the hook.
  if (auto* events = world_->findComponent<PointerEventSystem>(); events && events->created()) events->dispatch();
  if (onPointerDispatch) onPointerDispatch();
  world_->runStarts();
  world_->runFrameCallbacks();
  world_->flushRemovals();
  if (sideWorldReady_ || sideWorldDone_) swapSideWorld();

  if (auto next = scenes_.pending_) {
    scenes_.pending_.reset();
    loadScene(*next);
  }
  if (onDraw) {
    drawList_.clear();
    world_->collectDrawing(drawList_);
    onDraw(drawList_);
  }
  audio_.renderUntil(time_.realNow());  // a recording without a device keeps up with the frames
}

void Engine::requestSideWorld(std::function<void()> ready) {
  if (aside_ || sideWorldReady_) return;
  // The stored function doubles as the request flag, so a null callback becomes an empty one that
  // still counts.
  sideWorldReady_ = ready ? std::move(ready) : [] {};
}

void Engine::requestSideWorldEnd(std::function<void()> done) {
  if (!aside_ || sideWorldDone_) return;
  sideWorldDone_ = done ? std::move(done) : [] {};
}

void Engine::endSideWorldNow(std::function<void()> done) {
  if (!aside_) return;
  sideWorldDone_ = done ? std::move(done) : [] {};
  sideWorldReady_ = nullptr;
  swapSideWorld();
}

void Engine::swapSideWorld() {
  scenes_.pending_.reset();
  if (auto done = std::move(sideWorldDone_)) {
    // A moved-from std::function has an unspecified state; left set, it would trigger another swap
    // with nothing set aside.
    sideWorldDone_ = nullptr;
    world_.reset();  // its components free their bodies in its own physics world
    physics_ = std::move(aside_->physics);
    world_ = std::move(aside_->world);
    scenes_.current_ = aside_->scene;
    time_.setTimeScale(aside_->timeScale);
    setListenerVolume(aside_->listenerVolume);
    aside_.reset();
    // Runs last, with `aside_` already empty, so the callback may ask for a new side world.
    done();
    return;
  }
  auto ready = std::move(sideWorldReady_);
  sideWorldReady_ = nullptr;
  // Time scale and volume are saved but not reset: the side world starts with the current ones.
  aside_ = std::make_unique<Aside>(
      Aside{std::move(physics_), std::move(world_), scenes_.current_, time_.timeScale(), listenerVolume()});
  physics_ = std::make_unique<PhysicsWorld>();
  world_ = std::make_unique<World>(*this);
  scenes_.current_ = -1;
  ready();
}

void Engine::runPhysicsStep() {
  world_->runPhysicsStepCallbacks();
  physics_->step();
  // Objects follow their bodies (static bodies never move).
  for (b2Body* body = physics_->box2d().GetBodyList(); body; body = body->GetNext())
    if (auto* rb = reinterpret_cast<RigidBody*>(body->GetUserData().pointer);
        rb && body->IsEnabled() && body->GetType() != b2_staticBody)
      rb->syncToObject();
  // Comes after the sync, so handlers see objects where this step left them.
  dispatchContacts();
}

// Each contact is delivered in both directions. Activity is checked once per delivery: a handler
// that deactivates its object stops later deliveries to it, not the remaining components of this
// one.
void Engine::dispatchContacts() {
  auto contacts = physics_->takeContacts();
  auto deliver = [](Collider* self, Collider* other) {
    Object& o = self->object();
    if (!o.activeInHierarchy()) return;
    // Handlers may add components; walk by index over those present now.
    const auto& list = o.components();
    // Fixed before the first handler: with 3 components, a fourth added by a handler misses this
    // delivery.
    const std::size_t n = list.size();
    for (std::size_t i = 0; i < n; ++i)
      if ((list[i]->callbacks() & Component::kOnTriggerContact) && list[i]->created())
        list[i]->onTriggerContact(*other);
  };
  for (auto& [a, b] : contacts) {
    deliver(a, b);
    deliver(b, a);
  }
}

}  // namespace engine
