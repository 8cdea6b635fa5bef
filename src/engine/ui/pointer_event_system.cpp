/*
 * Runs one frame of pointer dispatch: the input module first, then a module change that was held
 * back, then the hover mark and last the focus navigator. raycast() finds the topmost element at a
 * point, and updateHover() climbs from it to the nearest control. dispatching_ is set while the
 * module runs, which makes setInputModule() park a new module in pending_.
 */
#include "engine/ui/pointer_event_system.h"

#include <algorithm>

#include "engine/engine.h"
#include "engine/ui/pointer_standalone_module.h"
#include "engine/ui/ui_canvas.h"
#include "engine/ui/ui_focus_navigator.h"
#include "engine/ui/ui_graphic.h"
#include "engine/ui/ui_rect.h"
#include "engine/ui/ui_selectable.h"

namespace engine {

PointerEventSystem::PointerEventSystem() { install(std::make_unique<StandaloneInputModule>()); }

PointerEventSystem::~PointerEventSystem() = default;

void PointerEventSystem::install(std::unique_ptr<InputModule> module) {
  if (!module) module = std::make_unique<StandaloneInputModule>();
  if (module_ && created()) module_->deactivate();
  module_ = std::move(module);
  module_->system_ = this;
}

void PointerEventSystem::setInputModule(std::unique_ptr<InputModule> module) {
  if (dispatching_) {
    // Installing now would destroy the module whose process() is still running. A later call in
    // the same dispatch replaces the one parked here.
    pending_ = std::move(module);
    if (!pending_) pending_ = std::make_unique<StandaloneInputModule>();
    return;
  }
  install(std::move(module));
}

Object* PointerEventSystem::raycast(Vec2 point) const {
  std::vector<Canvas*>& canvases = canvasScratch_;
  object().world().findComponents(canvases);
  std::erase_if(canvases, [](const Canvas* c) { return !c->created(); });
  // Highest sort order first, creation order among equals. An insertion sort: a screen has a
  // few canvases, and std::stable_sort would take a buffer from the heap on every call.
  for (std::size_t i = 1; i < canvases.size(); ++i)
    for (std::size_t j = i; j > 0 && canvases[j - 1]->sortOrder < canvases[j]->sortOrder; --j)
      std::swap(canvases[j - 1], canvases[j]);
  // Sort orders 0, 5, 5 have become 5, 5, 0, the two fives in their earlier order because the
  // comparison is strict.
  for (const Canvas* canvas : canvases) {
    scratch_.clear();
    canvas->collectGraphics(scratch_);
    // Elements drawn last lie on top, so the search runs from the end.
    for (auto it = scratch_.rbegin(); it != scratch_.rend(); ++it) {
      const UiGraphic* g = *it;
      if (!g->raycastTarget) continue;
      if (const UiRect* r = g->rect(); r && r->screenRect().contains(point)) return &g->object();
    }
  }
  return nullptr;
}

void PointerEventSystem::dispatch() {
  clock_ += engine().time().unscaledDelta();
  dispatching_ = true;
  module_->process();
  dispatching_ = false;
  if (pending_) install(std::move(pending_));
  updateHover();
  if (auto* navigator = object().get<FocusNavigator>(); navigator && navigator->created()) navigator->navigate();
}

void PointerEventSystem::updateHover() {
  // Stays null when neither the topmost element nor its ancestors hold a control, even if a
  // control lies beneath it.
  UiSelectable* now = nullptr;
  const Input& in = engine().input();
  if (in.mousePresent())
    for (Object* o = raycast(in.mousePosition()); o && !now; o = o->parent())
      for (const auto& c : o->components())
        if (auto* control = dynamic_cast<UiSelectable*>(c.get()); control && control->created()) {
          now = control;
          break;
        }
  if (UiSelectable* old = hovered_.get(); old && old != now) old->hovered_ = false;
  if (now) now->hovered_ = true;
  hovered_ = now;
}

}  // namespace engine
