// Clip animation over scaled time, held frames, and the Animator choosing clips by parameters.
#include <gtest/gtest.h>

#include "engine/engine.h"
#include "engine/world/animator.h"
#include "render_rig.h"

using engine::Animator;
using engine::AnimatorClip;
using engine::SpriteRenderer;
using namespace render_test;

namespace {

// Three frames of 0.1 s: red, green, blue.
void addTrafficLight(RenderRig& rig, const std::string& name = "light") {
  rig.addClip(name, {solid(8, 8, kRed), solid(8, 8, kGreen), solid(8, 8, kBlue)}, 0.1f);
}

TEST(RenderAnimation, FrameAtCountsWholeFrameTimes) {
  // The frame is the number of whole frame times elapsed, modulo the count: 1.05 s holds ten of
  // 0.1 s, and 10 mod 3 is 1. A zero frame time or a negative elapsed time gives frame 0. The
  // exact multiples are the delicate rows: 0.1f lies slightly above 0.1, so a plain double
  // division of 0.3 would fall just short of three and give frame 2 instead of 0.
  const struct {
    double elapsed;
    float frameSeconds;
    int count, frame;
  } cases[] = {
      {0, 0.1f, 3, 0},    {0.05, 0.1f, 3, 0}, {0.1, 0.1f, 3, 1}, {0.29, 0.1f, 3, 2}, {0.3, 0.1f, 3, 0},
      {1.05, 0.1f, 3, 1}, {5, 0.1f, 1, 0},    {5, 0, 3, 0},      {-1, 0.1f, 3, 0},
  };
  for (const auto& c : cases)
    EXPECT_EQ(SpriteRenderer::frameAt(c.elapsed, c.frameSeconds, c.count), c.frame) << c.elapsed << " " << c.count;
}

TEST(RenderAnimation, FramesAdvanceWithScaledTimeAndHoldAtTimeScaleZero) {
  RenderRig rig(200, 100);
  addTrafficLight(rig);
  rig.addCamera(5);
  auto& sprite = rig.addSprite("light", {0, 0});
  rig.frame(1, 0.05f);
  EXPECT_EQ(sprite.frame(), 0);
  EXPECT_EQ(rig.at(100, 50), color(kRed));
  rig.frame(1, 0.07f);  // 0.12 s
  EXPECT_EQ(sprite.frame(), 1);
  EXPECT_EQ(rig.at(100, 50), color(kGreen));

  rig.engine().time().setTimeScale(0);
  rig.frame(30, 0.05f);
  EXPECT_EQ(sprite.frame(), 1) << "frozen time holds the frame";
  EXPECT_EQ(rig.at(100, 50), color(kGreen));

  rig.engine().time().setTimeScale(0.5f);
  // Half speed halves each step: 4 x 0.05 x 0.5 = 0.1 s on top of the 0.12 s reached before the
  // freeze, which is past the second frame time.
  rig.frame(4, 0.05f);  // 0.1 s of scaled time: 0.22 s
  EXPECT_EQ(sprite.frame(), 2);
  EXPECT_EQ(rig.at(100, 50), color(kBlue));
  rig.engine().time().setTimeScale(1);
  rig.frame(1, 0.1f);  // 0.32 s: round again
  EXPECT_EQ(sprite.frame(), 0);
}

TEST(RenderAnimation, HeldAndFixedFrames) {
  RenderRig rig(200, 100);
  addTrafficLight(rig);
  rig.addCamera(5);
  auto& sprite = rig.addSprite("light", {0, 0});
  rig.frame(3, 0.05f);  // 0.15 s
  ASSERT_EQ(sprite.frame(), 1);
  sprite.setAnimated(false);
  // A running clip would reach 1.15 s here, eleven whole frame times, and show frame 2, so a 1 can
  // only come from holding.
  rig.frame(10, 0.1f);
  EXPECT_EQ(sprite.frame(), 1) << "held where it was";
  sprite.setAnimated(true);
  EXPECT_EQ(sprite.frame(), 1) << "goes on from the held frame";
  // Time spent held does not count. The clip goes on from 0.15 s to 0.25 s, which is frame 2;
  // counting the held second would give 1.25 s and frame 0.
  rig.frame(1, 0.1f);
  EXPECT_EQ(sprite.frame(), 2);

  // Choosing a frame also stops the animation, so the second that follows leaves it on 4 mod 3 =
  // 1, green.
  sprite.setFrame(4);  // modulo three
  rig.frame(10, 0.1f);
  EXPECT_FALSE(sprite.animated());
  EXPECT_EQ(sprite.frame(), 1);
  EXPECT_EQ(rig.at(100, 50), color(kGreen));
}

TEST(RenderAnimation, AnotherClipStartsAtItsFirstFrame) {
  RenderRig rig(200, 100);
  addTrafficLight(rig, "a");
  addTrafficLight(rig, "b");
  rig.addCamera(5);
  auto& sprite = rig.addSprite("a", {0, 0});
  rig.frame(5, 0.05f);  // 0.25 s
  ASSERT_EQ(sprite.frame(), 2);
  sprite.setImage(std::string_view("a"));  // the same clip: nothing changes
  EXPECT_EQ(sprite.frame(), 2);
  // Both clips have the same pictures, so the switch shows only in the frame number going back to
  // 0 and in the image id.
  sprite.setImage(std::string_view("b"));
  EXPECT_EQ(sprite.frame(), 0);
  EXPECT_EQ(sprite.image(), rig.engine().images().find("b"));
}

// Destroyed outranks the rest: the wreck is a still picture whatever the level or movement.
// Otherwise the level picks the clip, heavy from 2 upwards, and Moving decides only whether it
// runs.
AnimatorClip tankRule(const Animator& a) {
  if (a.getBool("Destroyed")) return {"wreck", false};
  std::string clip = a.getInteger("Level") >= 2 ? "heavy" : "light";
  return {clip, a.getBool("Moving")};
}

TEST(RenderAnimator, PicksTheClipFromItsParameters) {
  struct Case {
    bool moving, destroyed;
    int level;
    const char* clip;
    bool animated;
  };
  const Case cases[] = {
      {false, false, 0, "light", false}, {true, false, 0, "light", true}, {true, false, 2, "heavy", true},
      {false, false, 3, "heavy", false}, {true, true, 3, "wreck", false},
  };
  RenderRig rig(200, 100);
  for (const char* name : {"light", "heavy", "wreck"}) addTrafficLight(rig, name);
  rig.addCamera(5);
  auto& sprite = rig.addSprite("light", {0, 0});
  auto& animator = sprite.object().add<Animator>(tankRule);
  for (const Case& c : cases) {
    // The animator is shared by all rows and keeps its values, so each row sets all three
    // parameters.
    animator.setBool("Moving", c.moving);
    animator.setBool("Destroyed", c.destroyed);
    animator.setInteger("Level", c.level);
    rig.frame();
    EXPECT_EQ(sprite.image(), rig.engine().images().find(c.clip)) << c.clip;
    EXPECT_EQ(sprite.animated(), c.animated) << c.clip;
  }
}

TEST(RenderAnimator, ParametersReadTheirLastValueAndDefaultToNothing) {
  RenderRig rig;
  auto& animator = rig.world().create("a").add<Animator>();
  EXPECT_FALSE(animator.getBool("Moving"));
  EXPECT_EQ(animator.getInteger("Level"), 0);
  animator.setBool("Moving", true);
  animator.setInteger("Level", 3);
  animator.setInteger("Level", -2);
  EXPECT_TRUE(animator.getBool("Moving"));
  EXPECT_EQ(animator.getInteger("Level"), -2);
  // Moving was set to true as a boolean, so a store shared by both types would not give the
  // default 0 here.
  EXPECT_EQ(animator.getInteger("Moving"), 0) << "booleans and integers are apart";
  rig.frame();  // no rule and no sprite: nothing to do, nothing breaks
}

TEST(RenderAnimator, AppliesBeforeTheFirstFrameAndKeepsTheClipWhenTheRuleNamesNone) {
  RenderRig rig(200, 100);
  addTrafficLight(rig, "idle");
  addTrafficLight(rig, "run");
  rig.addCamera(5);
  auto& sprite = rig.addSprite("idle", {0, 0});
  auto& animator = sprite.object().add<Animator>([](const Animator& a) {
    // With Run off the name is empty but the animated flag is still applied, so the run clip stays
    // on show and stops.
    return AnimatorClip{a.getBool("Run") ? "run" : "", a.getBool("Run")};
  });
  animator.setBool("Run", true);
  rig.frame(1, 0.01f);
  EXPECT_EQ(sprite.image(), rig.engine().images().find("run"));
  animator.setBool("Run", false);
  rig.frame(1, 0.01f);
  EXPECT_EQ(sprite.image(), rig.engine().images().find("run")) << "an empty name keeps the clip";
  EXPECT_FALSE(sprite.animated());
}

}  // namespace
