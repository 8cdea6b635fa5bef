// A side world stands in for the world in play and goes again without touching it; the input of
// a program is told from a player's.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/scripts/input_script.h"
#include "engine/world/physics_components.h"
#include "engine/world/physics_world.h"
#include "harness/harness.h"
#include "probe.h"

namespace {

using testing_support::Harness;

// Checks that the engine can set its running world aside, play a side world and return to the
// first one unchanged, and that Input tells a program's keys from a player's. Side worlds are only
// requested: the change happens during the step, after which the test looks at the world in play.
// The shared Journal shows which world got callbacks, while the time scale and listener volume
// show which engine settings are put back.
TEST(SideWorld, SetsTheWorldInPlayAsideUntouchedAndBringsItBack) {
  Harness h(false);
  Journal journal;
  engine::Object& menu = h.world().create("Menu");
  menu.add<Probe>(journal, "menu");
  menu.add<engine::RigidBody>();
  h.step();
  // Kept to show later that the very same world object returns, not a rebuilt one.
  engine::World* const first = &h.world();
  // These two values differ from the zeros set during the side world, so a setting that was not
  // put back would show.
  h.engine().time().setTimeScale(0.5f);
  h.engine().setListenerVolume(0.7f);

  bool ready = false;
  menu.get<Probe>()->whenFrame = [&] {
    h.engine().requestSideWorld([&] {
      ready = true;
      // By the time this callback runs, h.world() is already the side world, so Demo is created
      // there and not beside Menu.
      h.world().create("Demo").add<Probe>(journal, "demo");
    });
    h.engine().scenes().requestLoad(3);  // dropped: the side world comes instead
  };
  h.step();
  // Without this the handler would ask for a side world again as soon as Menu's frames resume.
  menu.get<Probe>()->whenFrame = nullptr;
  ASSERT_TRUE(ready);
  ASSERT_TRUE(h.engine().inSideWorld());
  EXPECT_NE(&h.world(), first);
  EXPECT_EQ(h.world().find("Menu"), nullptr);
  EXPECT_EQ(h.engine().scenes().current(), -1);
  EXPECT_FALSE(h.engine().scenes().pending());

  journal.lines.clear();
  h.engine().time().setTimeScale(0);
  h.engine().setListenerVolume(0);
  // Frames run even at time scale 0, so three steps still give Demo three frame callbacks.
  h.step(3);
  EXPECT_EQ(journal.count("menu.frame"), 0) << "the set-aside world gets no callback";
  EXPECT_EQ(journal.count("demo.frame"), 3);

  bool done = false;
  // A second request is refused while a side world runs, and its callback is never called.
  h.engine().requestSideWorld([] { FAIL() << "a side world is running already"; });
  h.world().find("Demo")->get<Probe>()->whenFrame = [&] { h.engine().requestSideWorldEnd([&] { done = true; }); };
  h.step();
  ASSERT_TRUE(done);
  EXPECT_FALSE(h.engine().inSideWorld());
  EXPECT_EQ(&h.world(), first);
  EXPECT_EQ(h.world().find("Menu"), &menu);
  EXPECT_FLOAT_EQ(h.engine().time().timeScale(), 0.5f);
  EXPECT_FLOAT_EQ(h.engine().listenerVolume(), 0.7f);
  journal.lines.clear();
  h.step();
  EXPECT_EQ(journal.count("menu.frame"), 1);
  EXPECT_EQ(journal.count("demo.frame"), 0);
  const b2Body* body = menu.get<engine::RigidBody>()->box2d();
  bool found = false;
  // Walks Box2D's linked list of bodies: finding the pointer shows that the body belongs to the
  // physics world the engine now uses.
  for (const b2Body* b = h.engine().physics().box2d().GetBodyList(); b; b = b->GetNext()) found = found || b == body;
  EXPECT_TRUE(body && found) << "its body is in the physics world in play again";
}

TEST(SideWorld, AnEngineEndedDuringASideWorldFreesBoth) {
  auto h = std::make_unique<Harness>(false);
  h->world().create("Menu").add<engine::RigidBody>();
  // Both worlds own a physics body, so the teardown below has to release bodies on both sides.
  h->engine().requestSideWorld([&] { h->world().create("Demo").add<engine::RigidBody>(); });
  h->step();
  ASSERT_TRUE(h->engine().inSideWorld());
  h.reset();  // under the sanitizers: nothing freed twice, nothing leaked
}

TEST(InputSource, AProgramsKeysActButAreNeitherThePlayersNorRecorded) {
  struct Case {
    const char* name;
    std::function<void(engine::Input&)> feed;
    // True only for the rows that begin a press: a mouse move and typed text come from the player
    // but press nothing.
    bool playerPressed;
  };
  const Case cases[] = {
      {"player key", [](engine::Input& in) { in.keyDown("up"); }, true},
      {"program key", [](engine::Input& in) { in.keyDown("up", engine::InputSource::Program); }, false},
      {"mouse button",
       [](engine::Input& in) {
         in.mouseDown({5, 5});
       },
       true},
      {"mouse move",
       [](engine::Input& in) {
         in.mouseMove({5, 5});
       },
       false},
      {"finger",
       [](engine::Input& in) {
         in.touchDown(2, {5, 5});
       },
       true},
      {"typed text", [](engine::Input& in) { in.textInput("a"); }, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    engine::Input in;
    std::vector<std::string> recorded;
    engine::InputRecorder recorder([&](const std::string& line) { recorded.push_back(line); });
    in.setRecorder(&recorder);
    c.feed(in);
    in.beginFrame();
    EXPECT_EQ(in.playerPressed(), c.playerPressed);
    // A second frame with no new input, though the key, button or finger is still down.
    in.beginFrame();
    EXPECT_FALSE(in.playerPressed()) << "only in the frame of the press";
    // The record is empty for the program's key and for no other row: moves and typed text are
    // recorded although they do not count as presses.
    EXPECT_EQ(recorded.empty(), std::string(c.name) == "program key");
  }
  engine::Input in;
  in.keyDown("up", engine::InputSource::Program);
  in.beginFrame();
  EXPECT_TRUE(in.held("up")) << "a program's key drives like a player's";
}

}  // namespace
