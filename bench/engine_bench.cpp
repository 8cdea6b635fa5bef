// The engine's hot paths: callback dispatch over a full scene, and template copies with bodies.
#include <benchmark/benchmark.h>

#include "bench_engine.h"
#include "engine/engine.h"
#include "engine/physics_components.h"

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

}  // namespace
