#pragma once
// The layout scaler of a canvas: the reference resolution the layout was designed for, and how
// the canvas scales it to the real screen.
//
// The scale factor follows the screen's width (match 0), its height (match 1) or a blend of the
// two on a log scale (0.5 is the geometric mean of the two ratios), so a wider or narrower
// screen grows or shrinks the whole layout evenly. A minimum aspect keeps a layout that follows
// the height whole on a narrow screen (a phone held upright): the scale never gets so large that
// less than height × minimumAspect reference pixels fit across the screen.
//
// A layout may also be designed for screens taller than wide (a phone held upright): with an
// upright resolution set, such a screen is laid out in it instead, at the largest scale that fits
// both its width and its height, and elements use their upright placement (UiRect::upright).
// The screen here is the area the canvas covers: the screen less its safe-area insets.

#include "engine/math.h"
#include "engine/world/component.h"

namespace engine {

class CanvasScaler : public Component {
 public:
  Vec2 referenceResolution{1920, 1080};
  float matchWidthOrHeight = 0;  // 0 = width, 1 = height
  float minimumAspect = 0;       // reference width / height that always fits across; 0: none
  Vec2 uprightResolution{0, 0};  // the layout for screens taller than wide; {0, 0}: none

  /// Window pixels per reference pixel on a screen of `screen` pixels.
  float scaleFactor(Vec2 screen) const;
  /// Whether a screen of `screen` pixels is laid out upright.
  bool upright(Vec2 screen) const { return uprightResolution.x > 0 && uprightResolution.y > 0 && screen.y > screen.x; }
};

}  // namespace engine
