#include "settings/camera_auto_scale.h"

#include "engine/engine.h"

namespace settings {

void CameraAutoScale::onCreate() {
  camera = object().get<engine::Camera>();
  onFrame();  // before the first frame is drawn
}

void CameraAutoScale::onFrame() {
  const engine::Vec2 screen = engine().screenSize();
  width = screen.x;
  height = screen.y;
  float a = width / height;
  if (a > 2.0f) a = a / 1.3f;
  sizeaspectratio = a;
  if (camera) camera->orthographicSize = 13.0f / (a / 1.8f);
}

}  // namespace settings
