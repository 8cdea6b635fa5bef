#pragma once
// The base of every interface element that draws: labels, images, buttons, toggles, sliders.
// A graphic is drawn by its canvas (see ui_canvas.h) inside the UiRect of its own object; an
// object without a UiRect, or outside every canvas, shows nothing and takes no pointer.
//
// Pictures are named clips of the image library, so the game supplies the look. When a clip is
// missing the element draws a plain rectangle of the look's fallback colour instead, which keeps
// a screen usable (and testable) before any art exists.

#include <string>

#include "engine/platform/draw_list.h"
#include "engine/world/component.h"

namespace engine {

class UiRect;

/// One appearance of an element: a clip name and the colour drawn when that clip is missing.
struct UiLook {
  std::string image;
  Color fallback{128, 128, 128, 255};
};

/// Channel by channel product, as a tint applies to a picture.
Color multiply(Color a, Color b);

class UiGraphic : public Component {
 public:
  /// Multiplies the element's picture or text.
  Color color;
  /// Whether pointers hit this element; hits land on the topmost element that takes them and
  /// go up the tree to the nearest object that handles the event.
  bool raycastTarget = true;
  /// Reference pixels per pixel of a nine-slice picture's border, so every panel and button
  /// shows its bevel at one pixel size whatever its own size.
  float artPixelSize = 4;

  /// The UiRect of this object, or nullptr.
  UiRect* rect() const;
  /// Adds this element's drawing at `order`. Called by its canvas in the draw phase.
  virtual void draw(DrawList& list, int order) = 0;

 protected:
  /// Draws `look` stretched over `dest` with `tint`: its clip if the library has it, else a fill.
  /// Window pixels per nine-slice picture pixel here.
  float sliceScale() const;
  void drawLook(DrawList& list, int order, RectF dest, const UiLook& look, Color tint) const;
};

}  // namespace engine
