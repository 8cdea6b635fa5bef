#include "settings/camera_auto_scale.h"

#include <algorithm>

#include "engine/engine.h"
#include "engine/world/object.h"

namespace settings {

namespace {
// Wider than this, the screen counts as 1.3 times narrower than it is.
constexpr float kWideScreen = 2.0f;
constexpr float kWideCorrection = 1.3f;
// At this corrected ratio the view is 13 units high: the field's half height.
constexpr float kFieldHalfHeight = 13.0f;
constexpr float kFieldRatio = 1.8f;
// The field's half width, shown across an upright screen when no area is given.
constexpr float kFieldHalfWidth = 15.0f;

float correctedRatio(float a) { return a > kWideScreen ? a / kWideCorrection : a; }
bool isUpright(engine::Vec2 screen) { return screen.x > 0 && screen.y > screen.x; }
}  // namespace

float CameraAutoScale::sizeFor(engine::Vec2 screen, engine::Vec2 mustShow) {
  const float a = screen.x > 0 && screen.y > 0 ? screen.x / screen.y : 1.0f;
  if (isUpright(screen)) return (mustShow.x > 0 ? mustShow.x : kFieldHalfWidth) / a;
  const float rule = kFieldHalfHeight / (correctedRatio(a) / kFieldRatio);
  return std::max({rule, mustShow.y, mustShow.x / a});
}

void CameraAutoScale::onCreate() {
  camera = object().get<engine::Camera>();
  home_ = object().position();
  onFrame();  // before the first frame is drawn
}

void CameraAutoScale::onStart() {
  scaler_ = object().world().findComponent<engine::CanvasScaler>();
  onFrame();
}

float CameraAutoScale::sideClearSize(engine::Vec2 screen) const {
  if (fit_.sideClear <= 0 || fit_.mustShow.x <= 0) return 0;
  // The field stands in the middle of the screen: the narrower side of the safe area decides.
  const engine::RectF safe = engine().safeRect();
  const float half = std::min(screen.x / 2 - safe.x, safe.x + safe.w - screen.x / 2);
  const float room = half - fit_.sideClear * engine().pixelDensity();
  if (room <= 0) return 0;
  const float pixelsPerUnit = room / fit_.mustShow.x;
  return screen.y / (2 * pixelsPerUnit);
}

void CameraAutoScale::fitUpright(engine::Vec2 screen) {
  const engine::RectF safe = engine().safeRect();
  const engine::Vec2 show{fit_.mustShow.x > 0 ? fit_.mustShow.x : kFieldHalfWidth, fit_.mustShow.y};
  const engine::CanvasScaler* scaler = scaler_.get();
  const float k = scaler ? scaler->scaleFactor({safe.w, safe.h}) : 1.0f;
  const float top = safe.y + fit_.uprightTop * k;
  const float room = safe.h - (fit_.uprightTop + fit_.uprightBottom) * k;
  float pixelsPerUnit = safe.w / (2 * show.x);
  if (show.y > 0 && room > 0) pixelsPerUnit = std::min(pixelsPerUnit, room / (2 * show.y));
  if (!(pixelsPerUnit > 0)) return;
  camera->orthographicSize = screen.y / (2 * pixelsPerUnit);
  // The area's centre: across, the middle of the safe area; down, right under the top band or
  // in the middle of the room.
  const float down = fit_.uprightCentred && room > 0 ? room / 2 : show.y * pixelsPerUnit;
  const engine::Vec2 centre{safe.x + safe.w / 2, top + down};
  engine::Vec3 at = home_;
  at.x = home_.x - (centre.x - screen.x / 2) / pixelsPerUnit;
  at.y = home_.y + (centre.y - screen.y / 2) / pixelsPerUnit;
  object().setPosition(at);
  movedAway_ = true;
}

void CameraAutoScale::onFrame() {
  const engine::Vec2 screen = engine().screenSize();
  width = screen.x;
  height = screen.y;
  sizeaspectratio = correctedRatio(width / height);
  if (!camera) return;
  if (isUpright(screen)) {
    fitUpright(screen);
    return;
  }
  if (movedAway_) {
    object().setPosition(home_);
    movedAway_ = false;
  }
  camera->orthographicSize = std::max(sizeFor(screen, fit_.mustShow), sideClearSize(screen));
}

}  // namespace settings
