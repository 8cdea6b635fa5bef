#pragma once
// Shows and hides the editor's slot panel and its confirmation by activating their objects.
// The editor's save and load buttons open the panel, a slot button opens the confirmation,
// YES confirms and closes both, NO closes only the confirmation.

#include "engine/component.h"
#include "engine/world.h"

namespace levels {

class Ui_LoaderLevel;

class Ui_SlotPanelSwitch : public engine::Component {
 public:
  engine::ObjectRef panel;         // the object holding the slot buttons
  engine::ObjectRef confirmation;  // the object holding the question and the answer buttons
  Ui_LoaderLevel* loader = nullptr;

  void OpenPanel();
  void ClosePanel();
  void OpenConfirmation();
  /// The answer buttons, text index 46 ("YES") and 45 ("NO").
  void Yes();
  void No();

 private:
  static void show(const engine::ObjectRef& ref, bool shown);
};

}  // namespace levels
