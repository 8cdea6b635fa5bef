/*
 * Computes the scale from screen to reference pixels, for upright and ordinary layouts.
 */
#include "engine/ui/ui_canvas_scaler.h"

#include <algorithm>
#include <cmath>

namespace engine {

float CanvasScaler::scaleFactor(Vec2 screen) const {
  // Guards the divisions and logarithms below.
  if (referenceResolution.x <= 0 || referenceResolution.y <= 0 || screen.x <= 0 || screen.y <= 0) return 1;
  if (upright(screen)) return std::min(screen.x / uprightResolution.x, screen.y / uprightResolution.y);
  float match = std::clamp(matchWidthOrHeight, 0.0f, 1.0f);
  float logWidth = std::log2(screen.x / referenceResolution.x);
  float logHeight = std::log2(screen.y / referenceResolution.y);
  // Ratios 2 and 0.5 at match 0.5 have logs 1 and -1, giving scale 1.
  const float scale = std::exp2(logWidth + (logHeight - logWidth) * match);
  if (minimumAspect <= 0) return scale;
  // With reference height 1080 and minimum aspect 1, a 540 pixel wide screen caps the scale at
  // 0.5.
  return std::min(scale, screen.x / (referenceResolution.y * minimumAspect));
}

}  // namespace engine
