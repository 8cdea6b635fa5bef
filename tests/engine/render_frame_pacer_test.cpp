// The frame pacer's waits, from a clock given to it.
#include <gtest/gtest.h>

#include "engine/platform/frame_pacer.h"

using engine::FramePacer;

namespace {

constexpr double kFrame = FramePacer::kFrameSeconds;

// Runs frames of `work` seconds each (plus the waits the pacer asks for); returns the waits.
std::vector<double> run(FramePacer& pacer, double& clock, double work, int frames, bool presented = true) {
  std::vector<double> waits;
  for (int i = 0; i < frames; ++i) {
    clock += work;
    double wait = pacer.frameDone(clock, presented);
    clock += wait;
    waits.push_back(wait);
  }
  return waits;
}

TEST(FramePacer, WithoutVsyncWaitsOutTheRestOfEachFrame) {
  FramePacer pacer(false);
  double clock = 100;
  auto waits = run(pacer, clock, 0.002, 5);
  for (std::size_t i = 1; i < waits.size(); ++i) EXPECT_NEAR(waits[i], kFrame - 0.002, 1e-9) << i;
  EXPECT_TRUE(pacer.pacing());
  // A long frame gets no wait, and the frames after it are not shortened to catch up.
  clock += 0.05;
  EXPECT_EQ(pacer.frameDone(clock), 0);
  EXPECT_NEAR(run(pacer, clock, 0.004, 1)[0], kFrame - 0.004, 1e-9);
}

TEST(FramePacer, WorkingVsyncIsLeftAlone) {
  // The display paces presents at its refresh rate: never a wait, whatever the rate.
  for (double hz : {60.0, 144.0, 0.0}) {
    FramePacer pacer(true, hz);
    double clock = 0;
    auto waits = run(pacer, clock, 1.0 / (hz > 0 ? hz : 60), 200);
    for (double w : waits) EXPECT_EQ(w, 0) << hz;
    EXPECT_FALSE(pacer.pacing()) << hz;
    // Frames late for the display (every other refresh) are no sign of missing vsync either.
    waits = run(pacer, clock, 2.0 / (hz > 0 ? hz : 60), 50);
    EXPECT_FALSE(pacer.pacing()) << hz;
  }
}

TEST(FramePacer, FramesNotPresentedAreWaitedOutWithoutDoubtingVsync) {
  FramePacer pacer(true, 60);
  double clock = 0;
  auto waits = run(pacer, clock, 0.001, 100, false);
  for (std::size_t i = 1; i < waits.size(); ++i) EXPECT_NEAR(waits[i], kFrame - 0.001, 1e-9);
  EXPECT_FALSE(pacer.pacing());
  // Once the picture changes again the display paces.
  waits = run(pacer, clock, kFrame, 10);
  for (double w : waits) EXPECT_EQ(w, 0);
}

TEST(FramePacer, ClaimedVsyncThatDoesNotWaitIsPacedAfterARunOfFastFrames) {
  // Frames of 5 ms on a 60 Hz display (or one whose rate is unknown) cannot be vsync's doing.
  for (double hz : {60.0, 0.0}) {
    FramePacer pacer(true, hz);
    double clock = 0;
    // Fast frames broken by a full one do not count; a steady run of them does.
    auto waits = run(pacer, clock, 0.005, FramePacer::kFastFramesToDistrust - 1);
    for (double w : waits) EXPECT_EQ(w, 0);
    run(pacer, clock, kFrame, 1);
    waits = run(pacer, clock, 0.005, FramePacer::kFastFramesToDistrust - 1);
    for (double w : waits) EXPECT_EQ(w, 0);
    EXPECT_FALSE(pacer.pacing());
    waits = run(pacer, clock, 0.005, 2);
    EXPECT_TRUE(pacer.pacing());
    EXPECT_NEAR(waits.back(), kFrame - 0.005, 1e-9);
  }
  // On a 144 Hz display the same 5 ms frames are the display's own pace.
  FramePacer fast(true, 144);
  double clock = 0;
  run(fast, clock, 0.0055, 100);
  EXPECT_FALSE(fast.pacing());
}

}  // namespace
