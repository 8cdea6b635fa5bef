#pragma once
// Pointer dispatch to the interface. A scene that has controls holds one object (by convention
// named "EventSystem") with this component; the engine runs the first active one once per frame,
// after the physics steps and before onStart and onFrame, so every component of the frame sees
// the clicks of that frame. Its input module is a setting of the scene: StandaloneInputModule
// unless the scene installs another.
//
//   auto& events = world.create("EventSystem").add<engine::PointerEventSystem>();
//   events.setInputModule(std::make_unique<MyModule>());
//
// After the input module, the event system marks the control under the mouse as hovered (its
// look lightens), whatever the module does with a mouse that is only moving, and then runs the
// FocusNavigator on its own object if there is one (keyboard and controller focus).
//
// The event system itself is not time-scaled: controls work while the game is frozen.

#include <memory>
#include <vector>

#include "engine/math.h"
#include "engine/ui/pointer_input_module.h"
#include "engine/world/component.h"
#include "engine/world/world.h"

namespace engine {

class Canvas;
class UiGraphic;
class UiSelectable;

class PointerEventSystem : public Component {
 public:
  PointerEventSystem();
  ~PointerEventSystem() override;

  /// Pointer travel in window pixels before a press becomes a drag.
  float dragThreshold = 10;

  InputModule& inputModule() const { return *module_; }
  /// Replaces the input module. The old one lets go of its pointers (InputModule::deactivate).
  /// Called during dispatch (from a handler), the change waits until the dispatch ends.
  void setInputModule(std::unique_ptr<InputModule> module);

  /// The topmost active element under `point` (window pixels) that takes pointers: canvases from
  /// the highest sort order down, each in reverse drawing order. nullptr over nothing.
  Object* raycast(Vec2 point) const;
  /// The usable or unusable control under the mouse (or nullptr): the nearest button, toggle or
  /// slider from the topmost element there upwards. None while no mouse has been seen.
  UiSelectable* hovered() const { return hovered_.get(); }
  /// Real seconds of dispatch since this system was created; not time-scaled.
  double clock() const { return clock_; }

  /// One frame of pointer dispatch; called by the engine.
  void dispatch();

 private:
  void install(std::unique_ptr<InputModule> module);
  void updateHover();

  std::unique_ptr<InputModule> module_;
  std::unique_ptr<InputModule> pending_;
  bool dispatching_ = false;
  double clock_ = 0;
  ComponentRef<UiSelectable> hovered_;
  mutable std::vector<UiGraphic*> scratch_;  // reused by raycast: an idle frame allocates nothing
  mutable std::vector<Canvas*> canvasScratch_;
};

}  // namespace engine
