#pragma once
// Widgets that show state kept by the screens' logic (which knows nothing of widgets): every
// frame they copy the state into their label, button or toggle. Screens poll.

#include <functional>

#include "editor/label_state.h"
#include "engine/ui/ui_button.h"
#include "engine/ui/ui_label.h"
#include "engine/ui/ui_toggle.h"
#include "engine/world/component.h"

namespace scenes {

/// A label showing a LabelState's colour, and its text too when `withText`.
class LabelStateView : public engine::Component {
 public:
  LabelStateView(const levels::LabelState* state, bool withText) : state_(state), withText_(withText) {}
  void onStart() override { onFrame(); }
  void onFrame() override;

 private:
  const levels::LabelState* state_;
  bool withText_;
};

/// A slot button: usable or not, and its caption's colour.
class SlotButtonView : public engine::Component {
 public:
  explicit SlotButtonView(const levels::SlotButtonState* state) : state_(state) {}
  void onStart() override { onFrame(); }
  void onFrame() override;

 private:
  const levels::SlotButtonState* state_;
};

/// A toggle showing a flag of the screen's logic.
class ToggleView : public engine::Component {
 public:
  explicit ToggleView(std::function<bool()> isOn) : isOn_(std::move(isOn)) {}
  void onStart() override { onFrame(); }
  void onFrame() override;

 private:
  std::function<bool()> isOn_;
};

}  // namespace scenes
