// Deferred scene loads, objects kept across loads, frame time and fixed physics steps.
#include <gtest/gtest.h>

#include "engine/world/game_time.h"
#include "harness/harness.h"
#include "probe.h"

using testing_support::Harness;

namespace {

// Checks when a requested scene load takes effect, what survives it, how many fixed physics steps
// the scaled frame time yields, and that seeded random draws repeat and keep to their bounds. The
// scene tests register two builders; each puts one Probe in the world, and both Probes write into
// one shared Journal, so the order of its lines shows the order of engine callbacks. The builders
// capture this, so a TwoScenes must stay alive while its harness may still load a scene.
struct TwoScenes {
  Journal journal;
  explicit TwoScenes(Harness& h) {
    h.engine().scenes().add(0, "First", [this](engine::World& w) { w.create("first").add<Probe>(journal, "first"); });
    h.engine().scenes().add(1, "Second",
                            [this](engine::World& w) { w.create("second").add<Probe>(journal, "second"); });
  }
};

}  // namespace

TEST(Scenes, LoadAskedForDuringAFrameTakesEffectAfterIt) {
  Harness h(false);
  TwoScenes s(h);
  h.load(0);
  // This step gets first's start callback over with, so that the journal cleared below picks up no
  // start line from it.
  h.step();
  auto* first = h.world().find("first")->get<Probe>();
  bool foundAfterRequest = false;
  first->whenFrame = [&] {
    h.engine().scenes().requestLoad(1);
    foundAfterRequest = h.world().find("first") != nullptr;
  };
  s.journal.lines.clear();
  h.step();
  EXPECT_TRUE(foundAfterRequest) << "the handler goes on after its request";
  EXPECT_EQ(h.engine().scenes().current(), 1);
  EXPECT_EQ(h.world().find("first"), nullptr);
  ASSERT_NE(h.world().find("second"), nullptr);
  // Whether a frame holds a physics step depends on its length and on time left over, so those
  // lines are removed before the exact comparison.
  std::erase(s.journal.lines, "first.step");
  EXPECT_EQ(s.journal.lines, (std::vector<std::string>{"first.frame", "second.create"}))
      << "the new scene's objects are created after the frame, their first frame comes next";
  h.step();
  EXPECT_EQ(s.journal.count("second.start"), 1);
}

TEST(Scenes, ObjectsKeptAcrossLoadsSurviveWithTheirChildren) {
  Harness h(false);
  TwoScenes s(h);
  h.load(0);
  auto& keeper = h.world().create("keeper");
  keeper.keepAcrossLoads();
  // The passenger is not marked itself: it survives only because its parent is.
  h.world().create("passenger", &keeper);
  h.engine().scenes().requestLoad(1);
  h.step();
  EXPECT_NE(h.world().find("keeper"), nullptr);
  EXPECT_NE(h.world().find("passenger"), nullptr);
  EXPECT_EQ(h.world().find("first"), nullptr);
}

TEST(Time, PhysicsStepsFollowScaledTime) {
  struct Case {
    float timeScale;
    int frames;
    float frameSeconds;
    int expectedSteps;
  };
  const Case cases[] = {
      {1.0f, 60, 1.0f / 60, 50},  // one second: 50 steps
      {0.0f, 60, 1.0f / 60, 0},   // frozen: none
      {0.5f, 60, 1.0f / 60, 25},
      {1.0f, 1, 5.0f, 5},  // a five-second stall counts as 0.1 s
  };
  for (const Case& c : cases) {
    Harness h(false);
    Journal j;
    h.world().create("p").add<Probe>(j, "p");
    // A frame of zero length runs the start callback without adding time, so the steps counted
    // below begin with nothing left over.
    h.step(1, 0.0f);  // let it start
    j.lines.clear();
    h.engine().time().setTimeScale(c.timeScale);
    // At half scale, 60 frames of 1/60 s make 0.5 s of game time; with 0.02 s to a step that is 25
    // steps.
    h.step(c.frames, c.frameSeconds);
    EXPECT_EQ(j.count("p.step"), c.expectedSteps) << "time scale " << c.timeScale;
    EXPECT_EQ(j.count("p.frame"), c.frames) << "frames run at every time scale";
  }
}

// The time object alone, frame after frame: what part of a step is left waits for the next
// frame, also through a freeze, and a clock that runs backwards counts as no time.
TEST(Time, PartStepsCarryOverFromFrameToFrame) {
  struct Frame {
    float timeScale;
    float realSeconds;
    int expectedSteps;
    float expectedDelta;
  };
  const Frame frames[] = {
      {1.0f, 0.015f, 0, 0.015f}, {1.0f, 0.015f, 1, 0.015f},  // 0.03 s: one step, 0.01 s left over
      {0.0f, 0.05f, 0, 0.0f},                                // frozen: the 0.01 s waits
      {1.0f, 0.01f, 1, 0.01f},                               // and completes a step now
      {1.0f, -0.5f, 0, 0.0f},    {2.0f, 0.1f, 10, 0.2f},    {1.0f, 1.0f, 5, 0.1f},  // clamped before it is scaled
      {4.0f, 1.0f, 20, 0.4f},
  };
  engine::GameTime time;
  int n = 0;
  // One GameTime runs through all the rows, so their order matters: each row starts with the time
  // the earlier ones left.
  for (const Frame& f : frames) {
    time.setTimeScale(f.timeScale);
    time.beginFrame(f.realSeconds);
    // Each true from takePhysicsStep uses up one step of the stored time, so the loop ends once
    // less than a step is left. In the last row 1 s is cut to 0.1 s, scaled by 4 to 0.4 s, and
    // gives 20 steps.
    int steps = 0;
    while (time.takePhysicsStep()) ++steps;
    EXPECT_EQ(steps, f.expectedSteps) << "frame " << n;
    EXPECT_FLOAT_EQ(time.delta(), f.expectedDelta) << "frame " << n;
    ++n;
  }
  // Frozen and backwards frames are counted as well.
  EXPECT_EQ(time.frameCount(), n);
}

TEST(Time, FrameTimeIsScaled) {
  Harness h(false);
  h.engine().time().setTimeScale(0.0f);
  h.step(1, 0.05f);
  EXPECT_FLOAT_EQ(h.engine().time().delta(), 0.0f);
  EXPECT_FLOAT_EQ(h.engine().time().unscaledDelta(), 0.05f);
  h.engine().time().setTimeScale(1.0f);
  h.step(1, 0.05f);
  EXPECT_FLOAT_EQ(h.engine().time().delta(), 0.05f);
}

TEST(Random, DrawsStayWithinBothEndsAndRepeatForASeed) {
  engine::Random a(42), b(42);
  bool sawLo = false, sawHi = false;
  for (int i = 0; i < 2000; ++i) {
    int v = a.intInclusive(-2, 3);
    ASSERT_GE(v, -2);
    ASSERT_LE(v, 3);
    sawLo |= v == -2;
    sawHi |= v == 3;
    EXPECT_EQ(v, b.intInclusive(-2, 3));
    float f = a.floatInclusive(1.5f, 2.0f);
    ASSERT_GE(f, 1.5f);
    ASSERT_LE(f, 2.0f);
    // The result is not needed, but b has to make the same draws in the same order as a, or its
    // next integer would differ.
    b.floatInclusive(1.5f, 2.0f);
  }
  EXPECT_TRUE(sawLo && sawHi);
  EXPECT_EQ(a.intInclusive(7, 7), 7);
}
