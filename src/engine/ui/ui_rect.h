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
// Three ways to lay out otherwise than in the parent:
//   within    the element lays itself out in another element's rectangle, at that element's
//             scale (a control that belongs to a group for showing and hiding, but stands in a
//             region of the screen that another element marks out);
//   upright   a second placement (anchors, pivot, position, size, within), used while the
//             canvas is upright (CanvasScaler::uprightResolution): a phone held upright puts
//             the element elsewhere;
//   placedBy  code gives the rectangle in window pixels and the scale of the element's own
//             reference pixels (a region around the field, which follows the camera).
//
// Rectangles are worked out when asked, from the current screen size: nothing to refresh.

#include <functional>
#include <optional>

#include "engine/math.h"
#include "engine/platform/draw_list.h"
#include "engine/world/component.h"
#include "engine/world/world.h"

namespace engine {

class Canvas;

class UiRect : public Component {
 public:
  Vec2 anchorMin{0.5f, 0.5f};
  Vec2 anchorMax{0.5f, 0.5f};
  Vec2 pivot{0.5f, 0.5f};
  Vec2 position{};
  Vec2 size{100, 100};
  /// Lays out in this element's rectangle and scale instead of the parent's; null: the parent.
  /// It must not be this element or one below it.
  ObjectRef within;

  /// A whole placement, as the fields above.
  struct Placement {
    Vec2 anchorMin{0.5f, 0.5f};
    Vec2 anchorMax{0.5f, 0.5f};
    Vec2 pivot{0.5f, 0.5f};
    Vec2 position{};
    Vec2 size{100, 100};
    ObjectRef within;
  };
  /// The placement while the canvas is upright; without one the fields above hold there too.
  std::optional<Placement> upright;

  /// What placedBy gives: the rectangle in window pixels, and the scale of the element's own
  /// reference pixels against its parent's (for what is laid out in it).
  struct Area {
    RectF rect;
    float contentScale = 1;
  };
  /// When set, the element's rectangle comes from here, and the placement fields are not used.
  std::function<Area()> placedBy;

  /// Pins the element to one point of its parent, with its pivot on the same point of itself:
  /// pinAt({0, 0}, …) keeps it `offset` away from the parent's top-left corner, pinAt({0.5f,
  /// 0.5f}, …) centres it. Returns *this for chaining in scene data.
  UiRect& pinAt(Vec2 point, Vec2 offset, Vec2 elementSize);
  /// Stretches the element over its whole parent, inset by `inset` reference pixels on every side.
  UiRect& fillParent(float inset = 0);
  /// pinAt's placement inside `region` (null: the parent).
  UiRect& pinIn(Object* region, Vec2 point, Vec2 offset, Vec2 elementSize);
  /// The upright placement, pinned as pinAt does, inside `region` (null: the parent).
  UiRect& pinUpright(Object* region, Vec2 point, Vec2 offset, Vec2 elementSize);

  /// The element's rectangle in window pixels, top-left origin.
  RectF screenRect() const;
  /// Window pixels per reference pixel here: the canvas's scale factor times the element scales
  /// of this object and of its UiRect ancestors, per axis.
  Vec2 pixelScale() const;
  /// The canvas this element belongs to (on its object or the nearest ancestor), or nullptr.
  Canvas* canvas() const;
  /// The placement in use now: the upright one on an upright canvas, else the fields.
  Placement placement() const;

 private:
  struct Frame {
    RectF rect;  // window pixels
    Vec2 scale;  // window pixels per reference pixel for the children
  };
  /// The rectangle this element lays itself out in, and the scale of its own pixels: those of
  /// `region` when given, else the parent's (or the canvas's area).
  Frame parentFrame(const Object* region) const;
  Frame frame() const;
};

}  // namespace engine
