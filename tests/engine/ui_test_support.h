#pragma once
// A bare engine with one canvas (reference 1920 × 1080) and an event system, and short ways to
// put controls on it and to touch and click them, for the interface and pointer tests.

#include <functional>
#include <string>

#include "engine/ui/pointer_event_system.h"
#include "engine/ui/ui_button.h"
#include "engine/ui/ui_canvas.h"
#include "engine/ui/ui_canvas_scaler.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_label.h"
#include "engine/ui/ui_rect.h"
#include "engine/ui/ui_slider.h"
#include "engine/ui/ui_toggle.h"
#include "harness/harness.h"

struct UiScreen {
  testing_support::Harness h{false};
  engine::Object* canvasObject = nullptr;
  engine::PointerEventSystem* events = nullptr;

  explicit UiScreen(engine::Vec2 screen = {1920, 1080}) {
    h.engine().setScreenSize(screen);
    canvasObject = &h.world().create("Canvas");
    canvasObject->add<engine::Canvas>();
    canvasObject->add<engine::CanvasScaler>();
    events = &h.world().create("EventSystem").add<engine::PointerEventSystem>();
  }

  engine::Input& input() { return h.engine().input(); }

  /// An object with a UiRect whose top-left corner is at `topLeft` (reference pixels from the
  /// parent's top-left corner).
  engine::Object& element(const std::string& name, engine::Vec2 topLeft, engine::Vec2 size,
                          engine::Object* parent = nullptr) {
    auto& o = h.world().create(name, parent ? parent : canvasObject);
    o.add<engine::UiRect>().pinAt({0, 0}, topLeft, size);
    return o;
  }

  /// A caption label filling `control`.
  engine::UiLabel& caption(engine::Object& control, const std::string& text) {
    auto& o = h.world().create(control.name() + "Label", &control);
    o.add<engine::UiRect>().fillParent();
    auto& label = o.add<engine::UiLabel>();
    label.text = text;
    return label;
  }

  engine::UiButton& button(const std::string& name, engine::Vec2 topLeft, engine::Vec2 size = {200, 100},
                           engine::Object* parent = nullptr) {
    return element(name, topLeft, size, parent).add<engine::UiButton>();
  }

  /// Touch `id` goes down at `p`, one frame, then up, one frame.
  void tap(engine::Vec2 p, int id = 0) {
    input().touchDown(id, p);
    h.step();
    input().touchUp(id);
    h.step();
  }
  /// The mouse goes down at `p`, one frame, then up at `q`, one frame.
  void mouseClick(engine::Vec2 p, engine::Vec2 q) {
    input().mouseDown(p);
    h.step();
    input().mouseUp(q);
    h.step();
  }
  void mouseClick(engine::Vec2 p) { mouseClick(p, p); }
};

/// Counts calls of a listener.
struct Calls {
  int n = 0;
  std::function<void()> listener() {
    return [this] { ++n; };
  }
};
