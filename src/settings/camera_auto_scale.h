#pragma once
// Fits the battle field to the screen's shape: the camera's orthographic size follows the
// aspect ratio every frame, with very wide screens (above 2:1) treated as somewhat narrower.

#include "engine/camera.h"
#include "engine/component.h"

namespace settings {

class CameraAutoScale : public engine::Component {
 public:
  engine::Camera* camera = nullptr;
  float sizeaspectratio = 0;
  float width = 0;
  float height = 0;

  void onCreate() override;
  void onStart() override { onFrame(); }
  void onFrame() override;
};

}  // namespace settings
