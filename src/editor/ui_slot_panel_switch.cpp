/*
 * Handles two layers, panel and confirmation, each with its shade; opening or refusing the
 * confirmation leaves the editor's state alone.
 */
#include "editor/ui_slot_panel_switch.h"

#include "editor/ui_loader_level.h"
#include "engine/world/object.h"

namespace levels {

void Ui_SlotPanelSwitch::show(const engine::ObjectRef& ref, bool shown) {
  if (engine::Object* o = ref.get()) o->setActive(shown);
}

void Ui_SlotPanelSwitch::OpenPanel() {
  show(editor, false);
  show(panelShade, true);
  show(panel, true);
}

void Ui_SlotPanelSwitch::ClosePanel() {
  show(confirmation, false);
  show(confirmationShade, false);
  show(panel, false);
  show(panelShade, false);
  show(editor, true);
}

void Ui_SlotPanelSwitch::OpenConfirmation() {
  show(confirmationShade, true);
  show(confirmation, true);
}

void Ui_SlotPanelSwitch::Yes() {
  // Runs before ClosePanel(), so the save or load has been carried out when the editor becomes
  // active again.
  if (loader) loader->Save_LoadLevel();
  ClosePanel();
}

void Ui_SlotPanelSwitch::No() {
  show(confirmation, false);
  show(confirmationShade, false);
}

}  // namespace levels
