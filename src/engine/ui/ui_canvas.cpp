#include "engine/ui/ui_canvas.h"

#include "engine/engine.h"
#include "engine/ui/ui_canvas_scaler.h"
#include "engine/ui/ui_graphic.h"
#include "engine/world/object.h"

namespace engine {

namespace {

void collect(const Object& o, const Object& root, std::vector<UiGraphic*>& out) {
  if (!o.activeInHierarchy()) return;
  if (&o != &root && o.get<Canvas>()) return;  // a nested layout draws itself
  for (const auto& c : o.components())
    if (auto* g = dynamic_cast<UiGraphic*>(c.get()); g && g->created()) out.push_back(g);
  for (const Object* child : o.children()) collect(*child, root, out);
}

}  // namespace

float Canvas::scaleFactor() const {
  const CanvasScaler* scaler = object().get<CanvasScaler>();
  return scaler ? scaler->scaleFactor(engine().screenSize()) : 1.0f;
}

Vec2 Canvas::referenceSize() const { return engine().screenSize() * (1.0f / scaleFactor()); }

void Canvas::collectGraphics(std::vector<UiGraphic*>& out) const { collect(object(), object(), out); }

void Canvas::addDrawing(DrawList& list) {
  scratch_.clear();
  collectGraphics(scratch_);
  for (UiGraphic* g : scratch_) g->draw(list, kUiDrawOrder + sortOrder);
}

}  // namespace engine
