/*
 * Works out an element's window rectangle and scale by climbing the object tree. frame() gets the
 * surrounding rectangle from parentFrame(), which calls frame() on the element it finds, until a
 * canvas or the bare screen ends the climb. Nothing is cached, so each query repeats the whole
 * climb.
 */
#include "engine/ui/ui_rect.h"

#include "engine/engine.h"
#include "engine/ui/ui_canvas.h"
#include "engine/world/object.h"

namespace engine {

namespace {
Vec2 times(Vec2 a, Vec2 b) { return {a.x * b.x, a.y * b.y}; }
}  // namespace

// Leaves within as it was, so an element placed by pinIn stays in that region.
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
  // The inset comes off both sides: 10 in a parent 1000 wide at scale 1 leaves 980.
  size = {-2 * inset, -2 * inset};
  return *this;
}

UiRect& UiRect::pinIn(Object* region, Vec2 point, Vec2 offset, Vec2 elementSize) {
  pinAt(point, offset, elementSize);
  within = region;
  return *this;
}

UiRect& UiRect::pinUpright(Object* region, Vec2 point, Vec2 offset, Vec2 elementSize) {
  upright = Placement{point, point, point, offset, elementSize, ObjectRef(region)};
  return *this;
}

Canvas* UiRect::canvas() const { return object().getInParents<Canvas>(); }

UiRect::Placement UiRect::placement() const {
  if (upright) {
    if (const Canvas* c = canvas(); c && c->upright()) return *upright;
  }
  return {anchorMin, anchorMax, pivot, position, size, within};
}

UiRect::Frame UiRect::parentFrame(const Object* region) const {
  // Another element's rectangle, when it is still there and is not this one or below it.
  if (const Object* r = region) {
    // A region at or under this element could ask for this element's frame again without end, so
    // it is passed over for the parent.
    bool below = false;
    for (const Object* o = r; o && !below; o = o->parent()) below = o == &object();
    if (const UiRect* rect = r->get<UiRect>(); rect && !below) return rect->frame();
  }
  Vec2 screen = engine().screenSize();
  Frame whole{{0, 0, screen.x, screen.y}, {1, 1}};
  // A canvas covers its area; a UiRect on the canvas's own object is that whole area.
  for (const Object* o = &object(); o; o = o->parent()) {
    if (const Canvas* c = o->get<Canvas>()) {
      float s = c->scaleFactor();
      return {c->area(), {s, s}};
    }
    // Taking this object's own rectangle here would make frame() call itself forever.
    if (o == &object()) continue;
    if (const UiRect* r = o->get<UiRect>()) return r->frame();
  }
  return whole;
}

UiRect::Frame UiRect::frame() const {
  if (object().get<Canvas>()) return parentFrame(nullptr);
  if (placedBy) {
    // Only the parent's scale is used, as the area is already in window pixels.
    const Frame parent = parentFrame(nullptr);
    const Area area = placedBy();
    return {area.rect, parent.scale * area.contentScale};
  }
  const Placement l = placement();
  Frame parent = parentFrame(l.within.get());
  const RectF& p = parent.rect;
  Vec2 origin{p.x, p.y}, span{p.w, p.h};
  // Across a parent 1000 wide at scale 2, anchors and pivot 0.5, size 100 and position 20 give a
  // width of 200, the pivot at 540 and the left edge at 440.
  Vec2 a0 = origin + times(l.anchorMin, span);
  Vec2 a1 = origin + times(l.anchorMax, span);
  Vec2 elementScale = object().localScale();
  // The element scale multiplies the size but not the position, so the pivot point stays put.
  Vec2 own = times(a1 - a0 + times(l.size, parent.scale), elementScale);
  Vec2 pivotPoint = a0 + times(a1 - a0, l.pivot) + times(l.position, parent.scale);
  Vec2 topLeft = pivotPoint - times(own, l.pivot);
  return {{topLeft.x, topLeft.y, own.x, own.y}, times(parent.scale, elementScale)};
}

RectF UiRect::screenRect() const { return frame().rect; }

Vec2 UiRect::pixelScale() const { return frame().scale; }

}  // namespace engine
