#include "engine/platform/frame_pacer.h"

namespace engine {

double FramePacer::frameDone(double now, bool presented) {
  if (!started_) {
    // The first frame's start is unknown: count it as starting now.
    started_ = true;
    frameStart_ = now;
  }
  const double length = now - frameStart_;
  if (!pacing_ && presented) {
    fastFrames_ = length < fastFrame_ ? fastFrames_ + 1 : 0;
    if (fastFrames_ >= kFastFramesToDistrust) pacing_ = true;
  }
  double wait = 0;
  if (pacing_ || !presented) {
    const double end = frameStart_ + kFrameSeconds;
    // A late frame is not made up for by shorter ones after it.
    wait = end > now ? end - now : 0;
  }
  frameStart_ = now + wait;
  return wait;
}

}  // namespace engine
