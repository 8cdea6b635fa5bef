#pragma once
// The slot panel's title: "SAVE LEVEL" or "LOAD LEVEL" in the current language, by the panel's
// mode; with no mode chosen yet it keeps its text.

#include "editor/label_state.h"
#include "engine/world/component.h"

namespace levels {

class UI_Regime_text : public engine::Component {
 public:
  /// The label that shows the title.
  LabelState regime;

  void onFrame() override;
};

}  // namespace levels
