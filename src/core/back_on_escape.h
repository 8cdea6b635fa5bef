#pragma once
// Escape (or a controller's Back or Start) leaves a screen the way its back button does: it
// clicks the button, if the button is shown and usable at the time.

#include "engine/component.h"
#include "engine/ui_button.h"
#include "engine/world.h"

namespace core {

class BackOnEscape : public engine::Component {
 public:
  explicit BackOnEscape(engine::UiButton* back) : back_(back) {}
  /// A screen with several pages points the key at the back button of the page on show.
  void setTarget(engine::UiButton* back) { back_ = back; }

  void onFrame() override;

 private:
  engine::ComponentRef<engine::UiButton> back_;
};

}  // namespace core
