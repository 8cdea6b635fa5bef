// Objects, components, templates, searches and removal at the end of the frame.
#include <gtest/gtest.h>

#include "engine/scripts/scene_dump.h"
#include "harness/harness.h"
#include "probe.h"

using testing_support::Harness;

namespace {

// Has no callbacks of its own, so it leaves no journal lines; it gives searches, counts and the
// scene dump a component to find.
class Counter : public engine::Component {};

// Drops the lines that end in the suffix and keeps the rest in order. The size test must come
// first: for a line shorter than the suffix, the unsigned subtraction would wrap and compare would
// throw. With ".step", "p.step" is compared from index 1 and dropped.
std::vector<std::string> without(const std::vector<std::string>& lines, const std::string& suffix) {
  std::vector<std::string> out;
  for (auto& l : lines)
    if (l.size() < suffix.size() || l.compare(l.size() - suffix.size(), suffix.size(), suffix) != 0) out.push_back(l);
  return out;
}

}  // namespace

TEST(World, CallbacksComeInTheContractOrder) {
  Harness h(false);
  Journal j;
  h.world().create("a").add<Probe>(j, "a");
  EXPECT_EQ(j.lines, std::vector<std::string>{"a.create"});  // outside a build: at once

  h.step(1, 0.02f);  // exactly one physics step
  EXPECT_EQ(j.lines, (std::vector<std::string>{"a.create", "a.start", "a.frame"}))
      << "a component gets no physics step before it has started";
  // Only the second frame's lines remain, which shows the physics step coming before the frame
  // callback.
  j.lines.clear();
  h.step(1, 0.02f);
  EXPECT_EQ(j.lines, (std::vector<std::string>{"a.step", "a.frame"}));
}

TEST(World, TemplateTreeIsCompleteBeforeAnyComponentIsCreated) {
  Harness h(false);
  Journal j;
  std::string seenChild;
  auto tmpl = engine::makeTemplate("tank", [&](engine::Object& root) {
    root.add<Probe>(j, "root");
    auto& child = h.world().create("turret", &root);
    child.setLocalPosition({0, 1, 0});
    child.add<Probe>(j, "child");
  });
  auto& copy = h.world().copy(tmpl, {3, 4, 0}, 90);
  // Making the template and copying it log one create per component between them, the parent's
  // before the child's.
  EXPECT_EQ(j.lines, (std::vector<std::string>{"root.create", "child.create"}));
  EXPECT_EQ(copy.name(), "tank");
  // The child sits one unit along the turned root's up axis: (3,4) + (-1,0).
  auto p = copy.findChild("turret")->position();
  EXPECT_NEAR(p.x, 2, 1e-5);
  EXPECT_NEAR(p.y, 4, 1e-5);
  // The child has no turn of its own, so its world angle is the root's 90.
  EXPECT_FLOAT_EQ(copy.findChild("turret")->angle(), 90);
}

TEST(World, RemovalTakesEffectAtTheEndOfTheFrame) {
  Harness h(false);
  Journal j;
  auto& parent = h.world().create("parent");
  parent.add<Counter>();
  auto& child = h.world().create("child", &parent);
  child.add<Counter>();
  auto& remover = h.world().create("remover").add<Probe>(j, "remover");
  auto& late = h.world().create("late").add<Probe>(j, "late");
  // After the step the plain references to parent and child dangle; this handle can still be asked
  // whether the child exists.
  engine::ObjectRef childRef(&child);

  // Starts at a value no count can give, so a callback that never ran fails the check below.
  int countAfterRemove = -1;
  bool foundAfterRemove = false;
  remover.whenFrame = [&] {
    if (!h.world().find("parent")) return;
    parent.remove();
    countAfterRemove = h.world().countComponents<Counter>();
    foundAfterRemove = h.world().find("child") != nullptr;
    // The child is already marked through its parent, yet it must stay usable until the frame
    // ends.
    child.setName("still-touchable");
  };
  h.step();
  EXPECT_EQ(countAfterRemove, 2) << "removed objects are counted until the frame ends";
  EXPECT_TRUE(foundAfterRemove);
  // This probe was made after the remover, so its frame callback runs once the removal has been
  // asked for.
  EXPECT_EQ(j.count("late.frame"), 1) << "the rest of the frame still runs";
  EXPECT_FALSE(childRef) << "removing a parent removes its children";
  EXPECT_EQ(h.world().find("parent"), nullptr);
  EXPECT_EQ(h.world().countComponents<Counter>(), 0);
  (void)late;
}

TEST(World, SearchesSeeOnlyActiveObjects) {
  Harness h(false);
  auto& a = h.world().create("same");
  a.add<Counter>();
  auto& holder = h.world().create("holder");
  auto& b = h.world().create("same", &holder);
  auto& cb = b.add<Counter>();

  EXPECT_EQ(h.world().find("same"), &a);
  a.setActive(false);
  EXPECT_EQ(h.world().find("same"), &b);
  EXPECT_EQ(h.world().findComponent<Counter>(), &cb);
  EXPECT_EQ(h.world().findComponents<Counter>().size(), 1u);
  // b stays active itself; only its parent is switched off.
  holder.setActive(false);
  EXPECT_EQ(h.world().find("same"), nullptr) << "an inactive parent hides its children";
  EXPECT_EQ(h.world().findComponent<Counter>(), nullptr);
}

TEST(World, ComponentsOfAnInactiveObjectWaitUntilItIsActivated) {
  Harness h(false);
  Journal j;
  auto& holder = h.world().create("holder");
  holder.setActive(false);
  auto& o = h.world().create("sleeper", &holder);
  o.add<Probe>(j, "p");
  h.step(3, 0.02f);
  EXPECT_TRUE(j.lines.empty());

  holder.setActive(true);
  // Activation calls create at once, with no frame in between; start waits for the next frame.
  EXPECT_EQ(j.lines, std::vector<std::string>{"p.create"});
  h.step(1, 0.02f);
  // Physics steps are filtered out, so the check rests only on the order of create, start and
  // frame.
  EXPECT_EQ(without(j.lines, ".step"), (std::vector<std::string>{"p.create", "p.start", "p.frame"}));

  holder.setActive(false);
  j.lines.clear();
  h.step(2, 0.02f);
  EXPECT_TRUE(j.lines.empty()) << "deactivating stops every callback below";
}

TEST(World, ObjectsMadeDuringAFrameStartOnTheNextFrame) {
  Harness h(false);
  Journal j;
  auto& spawner = h.world().create("spawner").add<Probe>(j, "spawner");
  auto bullet = engine::makeTemplate("bullet", [&](engine::Object& o) { o.add<Probe>(j, "bullet"); });
  spawner.whenFrame = [&] {
    // The search finds the first bullet on the second frame, so only one is ever made and the
    // counts below stay at 1.
    if (!h.world().find("bullet")) h.world().copy(bullet, {}, 0);
  };
  h.step();
  EXPECT_EQ(j.count("bullet.create"), 1);
  EXPECT_EQ(j.count("bullet.start"), 0);
  EXPECT_EQ(j.count("bullet.frame"), 0);
  h.step();
  EXPECT_EQ(j.count("bullet.start"), 1);
  EXPECT_EQ(j.count("bullet.frame"), 1);
}

TEST(SceneDump, ListsObjectsDepthFirstWithRoundedPoses) {
  Harness h(false);
  auto& tank = h.world().create("Tank");
  tank.setTag("Player");
  tank.setLayer(3);
  tank.setPosition(engine::Vec3{1.23456f, -2.5f, 0});
  tank.setAngle(270);
  tank.add<Counter>();
  h.world().create("Turret", &tank).setActive(false);
  h.world().create("Other");
  // Positions are rounded to three decimals without trailing zeros: 1.23456 gives 1.235 and -2.5
  // stays. The turret is listed although inactive, with 0 in the fourth column; it has no local
  // offset, so it shows the tank's position and angle, but not its tag or layer.
  EXPECT_EQ(engine::formatSceneDump(h.world()),
            "Tank\tPlayer\t3\t1\t1.235\t-2.5\t270\tCounter\n"
            "Tank/Turret\tUntagged\t0\t0\t1.235\t-2.5\t270\t\n"
            "Other\tUntagged\t0\t1\t0\t0\t0\t\n");
}
