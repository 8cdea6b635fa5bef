/*
 * Takes the current camera at the start, writes a fading two-axis offset into it each frame, and
 * zeroes that offset when the time is up.
 */
#include "battle/camera_shake.h"

#include <cmath>

#include "engine/engine.h"
#include "engine/portable_sine.h"
#include "state/global_state.h"

namespace battle {

namespace {
constexpr float kTwoPi = 6.2831853f;
constexpr float kAcrossHz = 23.0f;  // two unrelated rates: the view wanders instead of swinging
constexpr float kUpHz = 17.0f;
}  // namespace

void CameraShake::onStart() {
  if (state::GameManager::VibrateOption != 1) return;
  engine::Camera* camera = engine::Camera::current(engine().world());
  if (!camera) return;
  camera_ = camera;
  // The older shake is stopped without settle(): both write to one camera, and only the one going
  // on should clear the offset.
  for (CameraShake* other : engine().world().findComponents<CameraShake>())
    if (other != this && other->shaking_ && other->camera_.get() == camera)
      other->shaking_ = false;  // this one goes on
  shaking_ = true;
}

void CameraShake::settle() {
  if (engine::Camera* camera = camera_.get()) camera->shake = {};
  shaking_ = false;
}

void CameraShake::onFrame() {
  if (!shaking_) return;
  age_ += engine().time().delta();
  engine::Camera* camera = camera_.get();
  if (!camera || age_ >= seconds) {
    settle();
    return;
  }
  // Fades in a straight line: 0.35 at the start, 0.175 at 0.225 s with the defaults. The check
  // above ends a zero-length shake before this division.
  const float strength = amplitude * (1.0f - age_ / seconds);
  camera->shake = {strength * engine::portableSin(kTwoPi * kAcrossHz * age_),
                   strength * engine::portableSin(kTwoPi * kUpHz * age_ + 1.0f)};
}

}  // namespace battle
