#pragma once
// Shrinks chosen interface elements when the screen is wider than the layout was designed for,
// so side panels keep clear of the field on very wide phones.

#include <vector>

#include "engine/ui/ui_canvas_scaler.h"
#include "engine/world/component.h"
#include "engine/world/world.h"

namespace settings {

class CanvasAutoScaler : public engine::Component {
 public:
  explicit CanvasAutoScaler(std::vector<engine::ObjectRef> elements) : elements_(std::move(elements)) {}

  engine::CanvasScaler* scaler = nullptr;
  float CanvasHeight = 0;
  float CanvasWidth = 0;
  float CanvasAspectRatio = 0;
  float CurrentAspectRatio = 0;
  float AspectRatioFactor = 1;
  float width = 0;
  float height = 0;

  void onStart() override;
  void onFrame() override;

 private:
  void readReference();
  std::vector<engine::ObjectRef> elements_;
};

}  // namespace settings
