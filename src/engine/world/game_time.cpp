#include "engine/world/game_time.h"

#include <algorithm>

#include "engine/world/physics_world.h"

namespace engine {

namespace {
// A step is due a hair early, so that frames of exactly 1/50 s never miss one to rounding.
constexpr double kStepSlack = 1e-6;
}  // namespace

float GameTime::fixedDelta() const { return PhysicsWorld::kStep; }

void GameTime::beginFrame(float realSeconds) {
  unscaledDelta_ = std::clamp(realSeconds, 0.0f, kMaxFrameSeconds);
  delta_ = unscaledDelta_ * timeScale_;
  now_ += delta_;
  realNow_ += unscaledDelta_;
  ++frames_;
  stepAccumulator_ += delta_;
}

bool GameTime::takePhysicsStep() {
  if (stepAccumulator_ < PhysicsWorld::kStep - kStepSlack) return false;
  stepAccumulator_ -= PhysicsWorld::kStep;
  return true;
}

}  // namespace engine
