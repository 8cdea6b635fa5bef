#pragma once
// The vibration setting: two toggles, ON and OFF, whose labels show the chosen one in the active
// colour. A change stores the setting at once. Exactly one toggle is on after every change:
// switching off the chosen one puts it back, and with both on OFF wins.

#include "engine/platform/draw_list.h"
#include "engine/ui/ui_label.h"
#include "engine/ui/ui_toggle.h"
#include "engine/world/component.h"

namespace settings {

class Ui_OnOff_Toggle : public engine::Component {
 public:
  Ui_OnOff_Toggle(engine::UiToggle* on, engine::UiToggle* off, engine::UiLabel* onText, engine::UiLabel* offText,
                  engine::Color active, engine::Color nonActive)
      : On(on), Off(off), ONText(onText), OFFText(offText), Active(active), NonActive(nonActive) {}

  engine::UiToggle* On;
  engine::UiToggle* Off;
  engine::UiLabel* ONText;
  engine::UiLabel* OFFText;
  engine::Color Active;
  engine::Color NonActive;

  void onStart() override;
  /// Bound to a change of either toggle; afterwards exactly one of them is on.
  void CheckUI();

 private:
  void showChoice(bool vibrate);
};

}  // namespace settings
