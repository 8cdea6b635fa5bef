#include "engine/ui/ui_rect.h"

#include "engine/engine.h"
#include "engine/ui/ui_canvas.h"
#include "engine/world/object.h"

namespace engine {

namespace {
Vec2 times(Vec2 a, Vec2 b) { return {a.x * b.x, a.y * b.y}; }
}  // namespace

UiRect& UiRect::pinAt(Vec2 point, Vec2 offset, Vec2 elementSize) {
  anchorMin = anchorMax = pivot = point;
  position = offset;
  size = elementSize;
  return *this;
}

UiRect& UiRect::fillParent(float inset) {
  anchorMin = {0, 0};
  anchorMax = {1, 1};
  pivot = {0.5f, 0.5f};
  position = {};
  size = {-2 * inset, -2 * inset};
  return *this;
}

Canvas* UiRect::canvas() const { return object().getInParents<Canvas>(); }

UiRect::Frame UiRect::parentFrame() const {
  Vec2 screen = engine().screenSize();
  Frame whole{{0, 0, screen.x, screen.y}, {1, 1}};
  // A canvas covers the screen; a UiRect on the canvas's own object is that whole screen.
  for (const Object* o = &object(); o; o = o->parent()) {
    if (const Canvas* c = o->get<Canvas>()) {
      float s = c->scaleFactor();
      whole.scale = {s, s};
      return whole;
    }
    if (o == &object()) continue;
    if (const UiRect* r = o->get<UiRect>()) return r->frame();
  }
  return whole;
}

UiRect::Frame UiRect::frame() const {
  Frame parent = parentFrame();
  if (object().get<Canvas>()) return parent;
  const RectF& p = parent.rect;
  Vec2 origin{p.x, p.y}, span{p.w, p.h};
  Vec2 a0 = origin + times(anchorMin, span);
  Vec2 a1 = origin + times(anchorMax, span);
  Vec2 elementScale = object().localScale();
  Vec2 own = times(a1 - a0 + times(size, parent.scale), elementScale);
  Vec2 pivotPoint = a0 + times(a1 - a0, pivot) + times(position, parent.scale);
  Vec2 topLeft = pivotPoint - times(own, pivot);
  return {{topLeft.x, topLeft.y, own.x, own.y}, times(parent.scale, elementScale)};
}

RectF UiRect::screenRect() const { return frame().rect; }

Vec2 UiRect::pixelScale() const { return frame().scale; }

}  // namespace engine
