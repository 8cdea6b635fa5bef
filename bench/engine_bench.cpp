// The engine's hot paths: callback dispatch over a full scene, template copies with bodies,
// headless frames of the custom level battle over a field of nothing but brick (with and
// without short-lived objects made and removed in every frame), searches and world poses.
#include <benchmark/benchmark.h>

#include <functional>
#include <utility>

#include "bench_engine.h"
#include "engine/engine.h"
#include "engine/platform/sprite_renderer.h"
#include "engine/world/physics_components.h"
#include "wave_battle.h"

namespace {

// Typical per-frame work of a game component: read a field, move a little.
class Mover : public engine::Component {
 public:
  float speed = 0.001f;
  void onFrame() override {
    auto p = object().localPosition();
    p.x += speed;
    object().setLocalPosition(p);
  }
};
class Ticker : public engine::Component {
 public:
  int ticks = 0;
  void onFrame() override { ++ticks; }
  void onPhysicsStep() override { ++ticks; }
};
class Watcher : public engine::Component {
 public:
  bool seen = false;
  void onFrame() override { seen = object().activeInHierarchy(); }
};

void BM_FrameWith1000ObjectsOf3Components(benchmark::State& state) {
  BenchEngine b;
  auto& world = b.engine->world();
  for (int i = 0; i < 1000; ++i) {
    std::string name = "o";
    name += std::to_string(i);
    auto& o = world.create(std::move(name));
    o.add<Mover>();
    o.add<Ticker>();
    o.add<Watcher>();
  }
  b.engine->frame(1.0f / 60);  // start them all
  for (auto _ : state) b.engine->frame(1.0f / 60);
  state.SetItemsProcessed(state.iterations() * 3000);
}
BENCHMARK(BM_FrameWith1000ObjectsOf3Components);

void BM_CopyAndRemoveTemplateOf10ObjectsWithABody(benchmark::State& state) {
  BenchEngine b;
  auto& world = b.engine->world();
  auto tank = engine::makeTemplate("tank", [&world](engine::Object& root) {
    root.add<engine::RigidBody>();
    root.add<engine::CircleCollider>(0.9f);
    root.add<Ticker>();
    for (int i = 0; i < 9; ++i) {
      std::string name = "part";
      name += std::to_string(i);
      auto& part = world.create(std::move(name), &root);
      part.setLocalPosition({0.1f * i, 0, 0});
      part.add<Watcher>();
    }
  });
  // Each round is the life of a copy over one frame: made, one physics step (Box2D settles the
  // new proxies in its step, as in every real frame), removed at the frame's end.
  for (auto _ : state) {
    auto& copy = world.copy(tank, {1, 2, 0}, 90);
    b.engine->physics().step();
    copy.remove();
    world.flushRemovals();
  }
}
BENCHMARK(BM_CopyAndRemoveTemplateOf10ObjectsWithABody);

// The custom level battle (scene 10) over a field of nothing but brick, in the steady state of
// wave_battle.h: the three enemy tanks of wave 1 in the entries, the base behind metal, the field
// built anew every ten seconds of battle. What a frame of a standing battle field costs.
struct BrickBattle {
  WaveBattle battle;
  explicit BrickBattle(std::function<void(engine::World&)> extra = {})
      : battle(WaveBattle::allBrickField(), 1, std::move(extra)) {}
  engine::World& world() { return battle.engine().world(); }
};

void BM_HeadlessFrame_AllBrickBattle(benchmark::State& state) {
  BrickBattle b;
  for (auto _ : state) b.battle.frame(state);
  state.counters["enemies"] = b.battle.enemiesOnField();
}
BENCHMARK(BM_HeadlessFrame_AllBrickBattle);

// Counts scaled time down, then removes its object, as an explosion's timer does.
class Countdown : public engine::Component {
 public:
  float seconds = 0.01f;
  void onFrame() override {
    seconds -= engine().time().delta();
    if (seconds <= 0) object().remove();
  }
};

// In every frame: bullet-like objects (a moving body with a trigger circle) and explosion-like
// ones (a sprite and a countdown) are made, and those of the frame before are removed (the
// explosions by their own countdown). They stand apart in the kept-clear cells, so no contact
// handling is in the figure: only making and removing.
class Churn : public engine::Component {
 public:
  Churn(int bullets, int explosions) : bullets(bullets), explosions(explosions) {}
  int bullets, explosions;
  void onFrame() override {
    engine::World& world = object().world();
    for (engine::ObjectRef& ref : made_)
      if (engine::Object* o = ref.get()) o->remove();
    made_.clear();
    for (int i = 0; i < bullets; ++i) {
      engine::Object& bullet = world.create("Bullet");
      bullet.setPosition(engine::Vec3{-4.5f + 0.75f * static_cast<float>(i % 15), i < 15 ? -12.5f : -11.5f, 0});
      bullet.setTag("Bullet");
      bullet.add<engine::RigidBody>();
      bullet.add<engine::CircleCollider>(0.15f, true);
      made_.emplace_back(&bullet);
    }
    for (int i = 0; i < explosions; ++i) {
      engine::Object& boom = world.create("Explosion");
      boom.setPosition(engine::Vec3{-4.0f + static_cast<float>(i), -10.0f, 0});
      boom.add<engine::SpriteRenderer>();
      boom.add<Countdown>();
    }
  }

 private:
  std::vector<engine::ObjectRef> made_;
};

void BM_HeadlessFrame_AllBrickBattle_Making40ObjectsAFrame(benchmark::State& state) {
  BrickBattle b([](engine::World& world) { world.create("Churn").add<Churn>(30, 10); });
  for (auto _ : state) b.battle.frame(state);
}
BENCHMARK(BM_HeadlessFrame_AllBrickBattle_Making40ObjectsAFrame);

// One explosion-like object made and one removed in every frame: what a removal costs in a
// world of about 3,800 objects.
void BM_HeadlessFrame_AllBrickBattle_Making1ObjectAFrame(benchmark::State& state) {
  BrickBattle b([](engine::World& world) { world.create("Churn").add<Churn>(0, 1); });
  for (auto _ : state) b.battle.frame(state);
}
BENCHMARK(BM_HeadlessFrame_AllBrickBattle_Making1ObjectAFrame);

// Searches by name in the all-brick battle (about 3,800 objects): for an object made last (a
// walk of the tree meets it at the end) and for a name that nothing has.
void BM_FindByNameInAllBrickBattle_MadeLast(benchmark::State& state) {
  BrickBattle b;
  b.world().create("Player");  // after the field, which the scene builds in its first frame
  const std::string name = "Player";
  for (auto _ : state) benchmark::DoNotOptimize(b.world().find(name));
}
BENCHMARK(BM_FindByNameInAllBrickBattle_MadeLast);

void BM_FindByNameInAllBrickBattle_Absent(benchmark::State& state) {
  BrickBattle b;
  const std::string name = "Nobody";
  for (auto _ : state) benchmark::DoNotOptimize(b.world().find(name));
}
BENCHMARK(BM_FindByNameInAllBrickBattle_Absent);

// The world poses of a chain of 8 objects, read after every move of its root.
void BM_WorldPoseOfDeepChildAfterRootMove(benchmark::State& state) {
  BenchEngine b;
  engine::Object* o = &b.world().create("root");
  engine::Object& root = *o;
  for (int i = 0; i < 8; ++i) {
    o = &b.world().create("link", o);
    o->setLocalPosition({1, 0, 0});
    o->setLocalAngle(10);
  }
  float x = 0;
  for (auto _ : state) {
    root.setLocalPosition({x += 0.001f, 0, 0});
    for (int i = 0; i < 4; ++i) benchmark::DoNotOptimize(o->worldPose());  // a frame reads a pose several times
  }
}
BENCHMARK(BM_WorldPoseOfDeepChildAfterRootMove);

}  // namespace
