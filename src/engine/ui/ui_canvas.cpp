/*
 * Gathers the graphics of one layout by walking the object tree, draws them, and derives the
 * layout's size from the safe rectangle and the scaler on the same object.
 */
#include "engine/ui/ui_canvas.h"

#include "engine/engine.h"
#include "engine/ui/ui_canvas_scaler.h"
#include "engine/ui/ui_graphic.h"
#include "engine/world/object.h"

namespace engine {

namespace {

void collect(const Object& o, const Object& root, std::vector<UiGraphic*>& out) {
  // An inactive object ends the walk here, so its whole subtree is skipped.
  if (!o.activeInHierarchy()) return;
  if (&o != &root && o.get<Canvas>()) return;  // a nested layout draws itself
  for (const auto& c : o.components())
    if (auto* g = dynamic_cast<UiGraphic*>(c.get()); g && g->created()) out.push_back(g);
  for (const Object* child : o.children()) collect(*child, root, out);
}

}  // namespace

RectF Canvas::area() const { return engine().safeRect(); }

float Canvas::scaleFactor() const {
  const CanvasScaler* scaler = object().get<CanvasScaler>();
  const RectF a = area();
  return scaler ? scaler->scaleFactor({a.w, a.h}) : 1.0f;
}

bool Canvas::upright() const {
  const CanvasScaler* scaler = object().get<CanvasScaler>();
  const RectF a = area();
  return scaler && scaler->upright({a.w, a.h});
}

Vec2 Canvas::referenceSize() const {
  const RectF a = area();
  // An area of 960 by 540 window pixels at scale 0.5 is 1920 by 1080 reference pixels.
  return Vec2{a.w, a.h} * (1.0f / scaleFactor());
}

void Canvas::collectGraphics(std::vector<UiGraphic*>& out) const { collect(object(), object(), out); }

void Canvas::addDrawing(DrawList& list) {
  // Last frame's pointers must go, as their graphics may no longer exist.
  scratch_.clear();
  collectGraphics(scratch_);
  for (UiGraphic* g : scratch_) g->draw(list, kUiDrawOrder + sortOrder);
}

}  // namespace engine
