#include "settings/camera_auto_scale.h"

#include <algorithm>

#include "engine/engine.h"

namespace settings {

namespace {
// Wider than this, the screen counts as 1.3 times narrower than it is.
constexpr float kWideScreen = 2.0f;
constexpr float kWideCorrection = 1.3f;
// At this corrected ratio the view is 13 units high: the field's half height.
constexpr float kFieldHalfHeight = 13.0f;
constexpr float kFieldRatio = 1.8f;

float correctedRatio(float a) { return a > kWideScreen ? a / kWideCorrection : a; }
}  // namespace

float CameraAutoScale::sizeFor(engine::Vec2 screen, engine::Vec2 mustShow) {
  const float a = screen.x > 0 && screen.y > 0 ? screen.x / screen.y : 1.0f;
  const float rule = kFieldHalfHeight / (correctedRatio(a) / kFieldRatio);
  return std::max({rule, mustShow.y, mustShow.x / a});
}

void CameraAutoScale::onCreate() {
  camera = object().get<engine::Camera>();
  onFrame();  // before the first frame is drawn
}

void CameraAutoScale::onFrame() {
  const engine::Vec2 screen = engine().screenSize();
  width = screen.x;
  height = screen.y;
  sizeaspectratio = correctedRatio(width / height);
  if (camera) camera->orthographicSize = sizeFor(screen, mustShow_);
}

}  // namespace settings
