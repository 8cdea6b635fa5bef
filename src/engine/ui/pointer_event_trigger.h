#pragma once
// Listeners for pointer events on any object, set in scene data: enter, exit, down, up, click.
// For controls that act while held (a direction pad) or react when a finger slides onto them.
// Put it on an element that takes pointers (a UiImage or a widget), or on one of its ancestors.
//
// It takes only these five events, so it neither makes its object draggable nor stops a drag.

#include <functional>
#include <vector>

#include "engine/ui/pointer_events.h"
#include "engine/world/component.h"

namespace engine {

class PointerEventTrigger : public Component,
                            public PointerEnterHandler,
                            public PointerExitHandler,
                            public PointerDownHandler,
                            public PointerUpHandler,
                            public PointerClickHandler {
 public:
  using Listeners = std::vector<std::function<void(PointerRecord&)>>;
  Listeners onEnter, onExit, onDown, onUp, onClick;

  void onPointerEnter(PointerRecord& p) override { run(onEnter, p); }
  void onPointerExit(PointerRecord& p) override { run(onExit, p); }
  void onPointerDown(PointerRecord& p) override { run(onDown, p); }
  void onPointerUp(PointerRecord& p) override { run(onUp, p); }
  void onPointerClick(PointerRecord& p) override { run(onClick, p); }

 private:
  static void run(const Listeners& listeners, PointerRecord& p) {
    Listeners copy = listeners;  // a listener may change the lists
    for (auto& listener : copy)
      if (listener) listener(p);
  }
};

}  // namespace engine
