#pragma once
// Shows and hides the editor's slot panel and its confirmation by activating their objects.
// The editor's save and load buttons open the panel, a slot button opens the confirmation,
// YES confirms and closes both, NO closes only the confirmation.
//
// Both are modal: while one is open only it reacts. A shade under each (a screen-wide element
// that takes every pointer) keeps clicks from reaching what lies below, the panel's own slot
// buttons included while the confirmation is up; the editor's object is switched off, so its
// arrow keys do nothing and the drawing cannot change under an open question. Escape reaches
// the panel through the screen's closing buttons (NO, then the panel's BACK).

#include "engine/world/component.h"
#include "engine/world/world.h"

namespace levels {

class Ui_LoaderLevel;

class Ui_SlotPanelSwitch : public engine::Component {
 public:
  engine::ObjectRef panel;              // the object holding the slot buttons
  engine::ObjectRef confirmation;       // the object holding the question and the answer buttons
  engine::ObjectRef panelShade;         // drawn under the panel, over the rest of the screen
  engine::ObjectRef confirmationShade;  // drawn under the confirmation, over the panel
  engine::ObjectRef editor;             // the editor's object, paused while the panel is open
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
