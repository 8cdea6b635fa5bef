// The world's bookkeeping behind its fast paths: callback lists that hold only the components
// that override a callback, removals that leave holes, the index behind searches by name, cached
// world poses and the structure version. Each is checked against the plain rule it stands for.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <functional>
#include <random>
#include <string>
#include <vector>

#include "engine/platform/sprite_renderer.h"
#include "engine/world/physics_components.h"
#include "harness/harness.h"
#include "probe.h"

using testing_support::Harness;

namespace {

// Classes that override the per-frame hooks at different levels of a class tree.
struct Calls {
  int frames = 0;
  int steps = 0;
  int triggers = 0;
};
class CountsFrames : public engine::Component {
 public:
  explicit CountsFrames(Calls& c) : calls(c) {}
  void onFrame() override { ++calls.frames; }
  Calls& calls;
};
class InheritsFrames : public CountsFrames {  // overrides nothing itself
 public:
  using CountsFrames::CountsFrames;
};
class AddsSteps : public InheritsFrames {
 public:
  using InheritsFrames::InheritsFrames;
  void onPhysicsStep() override { ++calls.steps; }
};
class CountsTriggers : public engine::Component {
 public:
  explicit CountsTriggers(Calls& c) : calls(c) {}
  void onTriggerContact(engine::Collider&) override { ++calls.triggers; }
  Calls& calls;
};
class InheritsTriggers : public CountsTriggers {
 public:
  using CountsTriggers::CountsTriggers;
};
class Quiet : public engine::Component {};

template <typename T>
void addTo(engine::Object& o, Calls& calls) {
  o.add<T>(calls);
}

std::vector<std::string> frameLines(const Journal& j) {
  std::vector<std::string> out;
  for (const std::string& line : j.lines)
    if (line.find(".step") == std::string::npos) out.push_back(line);
  return out;
}

}  // namespace

TEST(CallbackLists, EveryOverrideIsCalledWhereverInTheClassTreeItIs) {
  struct Case {
    const char* name;
    void (*add)(engine::Object&, Calls&);
    bool frames, steps, triggers;
  };
  const Case cases[] = {
      {"own onFrame", addTo<CountsFrames>, true, false, false},
      {"onFrame of a base", addTo<InheritsFrames>, true, false, false},
      {"onFrame of a base, own onPhysicsStep", addTo<AddsSteps>, true, true, false},
      {"own onTriggerContact", addTo<CountsTriggers>, false, false, true},
      {"onTriggerContact of a base", addTo<InheritsTriggers>, false, false, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Harness h(false);
    Calls calls;
    auto& self = h.world().create("self");
    self.add<engine::RigidBody>();  // dynamic, standing still: Box2D pairs it with the fixed one
    self.add<engine::CircleCollider>(0.5f, true);
    c.add(self, calls);
    self.add<Quiet>();
    h.world().create("other").add<engine::CircleCollider>(0.5f);
    h.step(3, 0.02f);  // three frames of one physics step each
    EXPECT_EQ(calls.frames, c.frames ? 3 : 0);
    EXPECT_EQ(calls.steps, c.steps ? 2 : 0) << "no step before the first start";
    EXPECT_EQ(calls.triggers, c.triggers ? 1 : 0);
  }
}

TEST(CallbackLists, RemovalsKeepTheRestInCreationOrder) {
  // A few removals leave holes in the lists; many close them up. Either way the rest keeps its
  // order, and objects made later come after it.
  struct Round {
    std::vector<int> removed;
    std::vector<std::string> frames;  // the next frame's callbacks
    std::vector<std::string> found;   // findComponents after it
  };
  const Round rounds[] = {
      {{0, 5, 11},
       {"late1.start", "1.frame", "2.frame", "3.frame", "4.frame", "6.frame", "7.frame", "8.frame", "9.frame",
        "10.frame", "late1.frame"},
       {"o1", "o2", "o3", "o4", "o6", "o7", "o8", "o9", "o10", "late1"}},
      {{2, 3, 6, 7, 8},
       {"late2.start", "1.frame", "4.frame", "9.frame", "10.frame", "late1.frame", "late2.frame"},
       {"o1", "o4", "o9", "o10", "late1", "late2"}},
  };
  Harness h(false);
  Journal j;
  std::vector<engine::Object*> objects;
  for (int i = 0; i < 12; ++i) {
    auto& o = h.world().create("o" + std::to_string(i));
    o.add<Probe>(j, std::to_string(i));
    objects.push_back(&o);
  }
  h.step();
  int late = 0;
  for (const Round& round : rounds) {
    for (int i : round.removed) objects[static_cast<std::size_t>(i)]->remove();
    h.step();  // they go at its end
    const std::string name = "late" + std::to_string(++late);
    h.world().create(name).add<Probe>(j, name);
    j.lines.clear();
    h.step();
    EXPECT_EQ(frameLines(j), round.frames);
    std::vector<std::string> found;
    for (const Probe* p : h.world().findComponents<Probe>()) found.push_back(p->object().name());
    EXPECT_EQ(found, round.found);
    EXPECT_EQ(h.world().countComponents<Probe>(), static_cast<int>(round.found.size()));
    EXPECT_EQ(h.world().findComponent<Probe>()->object().name(), "o1");
  }
}

namespace {

// The plain rule a search by name stands for: depth first, in the order of the lists.
engine::Object* walkFind(const std::vector<engine::Object*>& list, const std::string& name) {
  for (engine::Object* o : list) {
    if (!o->activeInHierarchy()) continue;
    if (o->name() == name) return o;
    if (engine::Object* found = walkFind(o->children(), name)) return found;
  }
  return nullptr;
}

bool isUnder(const engine::Object* o, const engine::Object* ancestor) {
  for (; o; o = o->parent())
    if (o == ancestor) return true;
  return false;
}

}  // namespace

TEST(NameIndex, FindsWhatAWalkOfTheTreeFindsThroughEveryKindOfChange) {
  const std::vector<std::string> names{"a", "b", "c"};
  for (unsigned seed = 1; seed <= 20; ++seed) {
    SCOPED_TRACE("seed " + std::to_string(seed));
    Harness h(false);
    engine::World& world = h.world();
    std::mt19937 random(seed);
    auto pick = [&](std::size_t n) { return static_cast<std::size_t>(random() % n); };
    std::vector<engine::ObjectRef> made;
    auto live = [&] {
      std::vector<engine::Object*> out;
      for (auto& ref : made)
        if (engine::Object* o = ref.get()) out.push_back(o);
      return out;
    };
    for (int op = 0; op < 200; ++op) {
      std::vector<engine::Object*> objects = live();
      const std::size_t kind = objects.empty() ? 0 : pick(8);
      engine::Object* o = objects.empty() ? nullptr : objects[pick(objects.size())];
      switch (kind) {
        case 0:
        case 1: {  // create, at the root or under another object
          engine::Object* parent = o && pick(2) ? o : nullptr;
          made.emplace_back(&world.create(names[pick(names.size())], parent));
          break;
        }
        case 2: o->setName(names[pick(names.size())]); break;
        case 3: o->setActive(!o->activeSelf()); break;
        case 4: {  // re-parent, never under itself
          engine::Object* parent = objects[pick(objects.size())];
          o->setParent(pick(3) == 0 || isUnder(parent, o) ? nullptr : parent);
          break;
        }
        case 5: o->setSiblingIndex(pick(4)); break;
        case 6: o->remove(); break;  // still found until the frame ends
        case 7: h.step(); break;     // removals take effect
      }
      for (const std::string& name : names)
        ASSERT_EQ(world.find(name), walkFind(world.roots(), name)) << "name " << name << " after operation " << op;
    }
  }
}

TEST(NameIndex, AnObjectRemovedThisFrameIsFoundUntilTheFrameEnds) {
  Harness h(false);
  Journal j;
  auto& target = h.world().create("target");
  auto& remover = h.world().create("remover").add<Probe>(j, "remover");
  engine::Object* foundAfterRemove = nullptr;
  remover.whenFrame = [&] {
    if (engine::Object* t = h.world().find("target")) {
      t->remove();
      foundAfterRemove = h.world().find("target");
    }
  };
  h.step();
  EXPECT_EQ(foundAfterRemove, &target);
  EXPECT_EQ(h.world().find("target"), nullptr);
  auto& again = h.world().create("target");
  EXPECT_EQ(h.world().find("target"), &again) << "a name freed by a removal is found again";
}

TEST(NameIndex, NamesThatComeAndGoLeaveNothingStale) {
  // Hundreds of names used once: their entries are swept now and then, while names in use stay.
  Harness h(false);
  auto& keeper = h.world().create("keeper");
  for (int i = 0; i < 300; ++i) {
    const std::string name = "once" + std::to_string(i);
    h.world().create(name).remove();
    h.world().create("again").remove();
    h.step();
    ASSERT_EQ(h.world().find(name), nullptr);
    ASSERT_EQ(h.world().find("again"), nullptr);
    ASSERT_EQ(h.world().find("keeper"), &keeper) << "after " << i;
  }
  auto& again = h.world().create("again");
  keeper.setName("again");
  EXPECT_EQ(h.world().find("again"), &keeper) << "made first, so met first";
  again.setName("keeper");
  EXPECT_EQ(h.world().find("keeper"), &again);
}

namespace {

// The plain rule a world pose stands for: each ancestor's local transform applied in turn.
engine::Object::Pose composed(const engine::Object& o) {
  if (!o.parent()) return {o.localPosition(), o.localAngle(), o.localScale()};
  const engine::Object::Pose p = composed(*o.parent());
  const engine::Vec2 local{o.localPosition().x * p.scale.x, o.localPosition().y * p.scale.y};
  const engine::Vec2 offset = engine::rotated(local, p.angle);
  return {{p.position.x + offset.x, p.position.y + offset.y, p.position.z + o.localPosition().z},
          p.angle + o.localAngle(),
          {p.scale.x * o.localScale().x, p.scale.y * o.localScale().y}};
}

}  // namespace

TEST(WorldPoses, FollowEveryMoveOfAnyAncestor) {
  for (unsigned seed = 1; seed <= 20; ++seed) {
    SCOPED_TRACE("seed " + std::to_string(seed));
    Harness h(false);
    std::mt19937 random(seed);
    auto pick = [&](std::size_t n) { return static_cast<std::size_t>(random() % n); };
    auto number = [&] { return static_cast<float>(static_cast<int>(random() % 9) - 4); };
    std::vector<engine::Object*> objects{&h.world().create("r0"), &h.world().create("r1")};
    for (int i = 0; i < 10; ++i) objects.push_back(&h.world().create("n", objects[pick(objects.size())]));
    for (int op = 0; op < 200; ++op) {
      engine::Object* o = objects[pick(objects.size())];
      switch (pick(6)) {
        case 0: o->setLocalPosition({number(), number(), number()}); break;
        case 1: o->setLocalAngle(number() * 15); break;
        case 2: o->setLocalScale({number() == 0 ? 1 : 0.5f, 2}); break;
        case 3: o->setPosition(engine::Vec3{number(), number(), 0}); break;
        case 4: o->setAngle(number() * 30); break;
        case 5: {
          engine::Object* parent = objects[pick(objects.size())];
          o->setParent(isUnder(parent, o) ? nullptr : parent);
          break;
        }
      }
      // Read some poses, so that stale and fresh ones mix in the next operation.
      for (engine::Object* r : objects)
        if (pick(2)) (void)r->worldPose();
      for (engine::Object* r : objects) {
        const engine::Object::Pose got = r->worldPose(), want = composed(*r);
        ASSERT_NEAR(got.position.x, want.position.x, 1e-3f) << "operation " << op;
        ASSERT_NEAR(got.position.y, want.position.y, 1e-3f) << "operation " << op;
        ASSERT_NEAR(got.position.z, want.position.z, 1e-3f) << "operation " << op;
        ASSERT_NEAR(got.angle, want.angle, 1e-3f) << "operation " << op;
        ASSERT_NEAR(got.scale.x, want.scale.x, 1e-5f) << "operation " << op;
        ASSERT_NEAR(got.scale.y, want.scale.y, 1e-5f) << "operation " << op;
      }
    }
  }
}

TEST(WorldPoses, ChildrenFollowABodyThatPhysicsMoves) {
  Harness h(false);
  auto& tank = h.world().create("tank");
  auto& turret = h.world().create("turret", &tank);
  turret.setLocalPosition({0, 1, 0});
  auto& body = tank.add<engine::RigidBody>();
  tank.add<engine::CircleCollider>(0.5f);
  h.step();
  EXPECT_NEAR(turret.position().y, 1, 1e-5f);  // read once, so the pose is cached
  body.setVelocity({5, 0});
  h.step(10, 0.02f);  // ten steps of 0.02 s at 5 units a second
  EXPECT_NEAR(tank.position().x, 1, 1e-3f);
  EXPECT_NEAR(turret.position().x, 1, 1e-3f) << "the child's pose follows the body's move";
}

// The structure version moves with every change of the tree's shape or of what a search sees,
// and with nothing else: a reader that kept pointers may trust them while it stays.
TEST(StructureVersion, MovesWithEveryChangeOfShapeAndOnlyWithThose) {
  Harness h(false);
  engine::World& world = h.world();
  engine::Object& a = world.create("a");
  engine::Object& b = world.create("b");
  engine::Object& child = world.create("child", &a);
  struct Case {
    const char* what;
    std::function<void()> change;
    bool moves;
  };
  const Case cases[] = {
      {"made", [&] { world.create("c"); }, true},
      {"given a component", [&] { b.add<engine::SpriteRenderer>(); }, true},
      {"renamed", [&] { b.setName("b2"); }, true},
      {"re-tagged", [&] { b.setTag("brick"); }, true},
      {"given the tag it has", [&] { b.setTag("brick"); }, false},
      {"deactivated", [&] { a.setActive(false); }, true},
      {"activated", [&] { a.setActive(true); }, true},
      {"set active as it is", [&] { a.setActive(true); }, false},
      {"re-parented", [&] { child.setParent(&b); }, true},
      {"moved among its siblings", [&] { b.setSiblingIndex(0); }, true},
      {"moved",
       [&] {
         child.setPosition(engine::Vec3{1, 2, 0});
       },
       false},
      {"turned", [&] { a.setAngle(90); }, false},
      {"scaled",
       [&] {
         a.setLocalScale({2, 2});
       },
       false},
      {"marked for removal", [&] { child.remove(); }, true},
      {"destroyed at the frame's end", [&] { world.flushRemovals(); }, true},
      {"a frame with nothing made or removed", [&] { h.step(); }, false},
      {"a scene's objects cleared", [&] { world.clearForSceneLoad(); }, true},
  };
  for (const Case& c : cases) {
    const std::uint64_t before = world.structureVersion();
    c.change();
    EXPECT_EQ(world.structureVersion() != before, c.moves) << c.what;
  }
}
