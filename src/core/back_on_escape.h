#pragma once
// Escape (or a controller's Back or Start) leaves a screen the way its back button does: it
// clicks the button, if the button is shown and usable at the time. A screen with panels over
// it lists their closing buttons first: the first one shown is clicked.

#include <vector>

#include "engine/ui/ui_button.h"
#include "engine/world/component.h"
#include "engine/world/world.h"

namespace core {

class BackOnEscape : public engine::Component {
 public:
  explicit BackOnEscape(engine::UiButton* back) { setTarget(back); }
  explicit BackOnEscape(const std::vector<engine::UiButton*>& buttons) {
    for (engine::UiButton* b : buttons) targets_.emplace_back(b);
  }
  /// A screen with several pages points the key at the back button of the page on show.
  void setTarget(engine::UiButton* back) {
    targets_.clear();
    if (back) targets_.emplace_back(back);
  }

  void onFrame() override;

 private:
  std::vector<engine::ComponentRef<engine::UiButton>> targets_;
};

}  // namespace core
