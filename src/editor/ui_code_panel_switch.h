#pragma once
// Shows and hides the editor's two code panels by activating their objects: SHARE opens the
// share panel, IMPORT the import panel, and the import's question whether to replace a used
// slot stands over the import panel until it is answered.
//
// Like the slot panel they are modal: a shade under each takes every pointer, and the editor's
// object is switched off while one is open, so its keys do nothing and the field cannot change
// under an open panel. Escape reaches them through the screen's closing buttons.

#include "engine/world/component.h"
#include "engine/world/world.h"

namespace levels {

class Ui_CodePanelSwitch : public engine::Component {
 public:
  engine::ObjectRef sharePanel;     // the code of the level being edited
  engine::ObjectRef importPanel;    // the code field and its buttons
  engine::ObjectRef question;       // "SLOT n: REPLACE ITS LEVEL?" with NO and YES
  engine::ObjectRef panelShade;     // under either panel, over the rest of the screen
  engine::ObjectRef questionShade;  // under the question, over the import panel
  engine::ObjectRef editor;         // the editor's object, paused while a panel is open

  void OpenShare();
  void OpenImport();
  /// Closes whatever is open and gives the editor its keys back.
  void ClosePanels();
  void OpenQuestion();
  void CloseQuestion();

 private:
  static void show(const engine::ObjectRef& ref, bool shown);
};

}  // namespace levels
