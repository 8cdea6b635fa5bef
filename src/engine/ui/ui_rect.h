#pragma once
// Where an interface element sits on the screen. A UiRect places its object's rectangle inside
// the rectangle of its parent UiRect (or of its canvas, which covers the whole screen):
//
//   anchors   anchorMin and anchorMax are points of the parent rectangle, 0 to 1 on each axis,
//             (0, 0) its top-left and (1, 1) its bottom-right corner. Equal anchors pin the
//             element to one point; different anchors stretch it with the parent.
//   pivot     the point of the element itself (0 to 1) that `position` places and that scaling
//             keeps fixed.
//   position  from the anchors' reference point to the pivot, in reference pixels, x to the
//             right and y downwards like the screen.
//   size      in reference pixels, added to the span between the anchors: with equal anchors it
//             is the element's size; with stretched anchors, 0 fills the span and negative values
//             inset it.
//
// Reference pixels become window pixels through the canvas's scale factor (CanvasScaler), so a
// layout designed for one resolution holds on every screen shape. The object's local scale is
// the element scale: it scales the element about its pivot, and everything under it with it.
//
// Rectangles are worked out when asked, from the current screen size: nothing to refresh.

#include "engine/math.h"
#include "engine/platform/draw_list.h"
#include "engine/world/component.h"

namespace engine {

class Canvas;

class UiRect : public Component {
 public:
  Vec2 anchorMin{0.5f, 0.5f};
  Vec2 anchorMax{0.5f, 0.5f};
  Vec2 pivot{0.5f, 0.5f};
  Vec2 position{};
  Vec2 size{100, 100};

  /// Pins the element to one point of its parent, with its pivot on the same point of itself:
  /// pinAt({0, 0}, …) keeps it `offset` away from the parent's top-left corner, pinAt({0.5f,
  /// 0.5f}, …) centres it. Returns *this for chaining in scene data.
  UiRect& pinAt(Vec2 point, Vec2 offset, Vec2 elementSize);
  /// Stretches the element over its whole parent, inset by `inset` reference pixels on every side.
  UiRect& fillParent(float inset = 0);

  /// The element's rectangle in window pixels, top-left origin.
  RectF screenRect() const;
  /// Window pixels per reference pixel here: the canvas's scale factor times the element scales
  /// of this object and of its UiRect ancestors, per axis.
  Vec2 pixelScale() const;
  /// The canvas this element belongs to (on its object or the nearest ancestor), or nullptr.
  Canvas* canvas() const;

 private:
  struct Frame {
    RectF rect;  // window pixels
    Vec2 scale;  // window pixels per reference pixel for the children
  };
  /// The rectangle this element lays itself out in, and the scale of its own pixels.
  Frame parentFrame() const;
  Frame frame() const;
};

}  // namespace engine
