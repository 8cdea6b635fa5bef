#pragma once
// The root of an on-screen layout. A canvas covers the screen less its safe-area insets
// (Engine::safeArea); the UiRects under it are laid out in reference pixels scaled by the
// CanvasScaler on the canvas's object (1 without one).
//
// The canvas draws its layout: every active UiGraphic under it, depth first in creation order
// (a parent before its children, so a button's label lands on the button), at draw order
// kUiDrawOrder + sortOrder, above the world's sprites. A canvas further down the tree is a
// layout of its own and draws itself. Pointer raycasts walk the same list backwards.

#include <vector>

#include "engine/math.h"
#include "engine/platform/draw_list.h"
#include "engine/world/component.h"

namespace engine {

class UiGraphic;

/// Draw order of canvases with sort order 0; world sprites stay below it.
inline constexpr int kUiDrawOrder = 1000;

class Canvas : public Component, public Drawable {
 public:
  /// Higher sort orders draw later (on top) and are hit first; 0 and up keep above the world.
  int sortOrder = 0;

  /// Window pixels per reference pixel: from the CanvasScaler on this object, else 1.
  float scaleFactor() const;
  /// The area the canvas covers, in reference pixels.
  Vec2 referenceSize() const;
  /// The area the canvas covers: the safe rectangle of the screen, window pixels.
  RectF area() const;
  /// Whether the layout is upright now (CanvasScaler::upright); false without a scaler.
  bool upright() const;

  /// Appends the active, created graphics of this layout in drawing order.
  void collectGraphics(std::vector<UiGraphic*>& out) const;
  void addDrawing(DrawList& list) override;

 private:
  std::vector<UiGraphic*> scratch_;  // reused every frame: an idle frame allocates nothing here
};

}  // namespace engine
