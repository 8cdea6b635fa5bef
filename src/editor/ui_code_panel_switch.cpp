/*
 * Switches objects on and off through one helper that skips a reference with no object behind it.
 * Opening one panel does not close the other, so ClosePanels() hides both, whichever was open.
 */
#include "editor/ui_code_panel_switch.h"

#include "engine/world/object.h"

namespace levels {

void Ui_CodePanelSwitch::show(const engine::ObjectRef& ref, bool shown) {
  if (engine::Object* o = ref.get()) o->setActive(shown);
}

void Ui_CodePanelSwitch::OpenShare() {
  show(editor, false);
  show(panelShade, true);
  show(sharePanel, true);
}

void Ui_CodePanelSwitch::OpenImport() {
  show(editor, false);
  show(panelShade, true);
  show(importPanel, true);
}

void Ui_CodePanelSwitch::ClosePanels() {
  // The question goes too, or it could be left standing without its panel.
  CloseQuestion();
  show(sharePanel, false);
  show(importPanel, false);
  show(panelShade, false);
  show(editor, true);
}

void Ui_CodePanelSwitch::OpenQuestion() {
  show(questionShade, true);
  show(question, true);
}

void Ui_CodePanelSwitch::CloseQuestion() {
  show(question, false);
  show(questionShade, false);
}

}  // namespace levels
