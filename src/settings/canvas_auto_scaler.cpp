/*
 * Reads the reference size again on each frame, compares its shape with the screen's, and gives
 * the listed elements that still exist one uniform scale.
 */
#include "settings/canvas_auto_scaler.h"

#include "engine/engine.h"

namespace settings {

void CanvasAutoScaler::readReference() {
  if (!scaler) return;
  CanvasWidth = scaler->referenceResolution.x;
  CanvasHeight = scaler->referenceResolution.y;
  CanvasAspectRatio = CanvasWidth / CanvasHeight;
}

void CanvasAutoScaler::onStart() {
  scaler = object().get<engine::CanvasScaler>();
  readReference();
  onFrame();
}

void CanvasAutoScaler::onFrame() {
  readReference();
  const engine::Vec2 screen = engine().screenSize();
  width = screen.x;
  height = screen.y;
  CurrentAspectRatio = width / height;
  // Only a wider screen shrinks: reference 1920x1080 (1.78) on 2400x1080 (2.22) gives 0.8, while a
  // narrower screen keeps 1.
  AspectRatioFactor = CurrentAspectRatio > CanvasAspectRatio ? CanvasAspectRatio / CurrentAspectRatio : 1.0f;
  for (const engine::ObjectRef& element : elements_)
    if (auto* o = element.get()) o->setLocalScale({AspectRatioFactor, AspectRatioFactor});
}

}  // namespace settings
