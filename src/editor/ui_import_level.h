#pragma once
// IMPORT: a level code, typed into the panel's field or pasted there from the clipboard, goes
// into the slot the editor works on (CreateLevelBoard::EditSlot) and into the editor.
//
//   PASTE    asks the clipboard; its text fills the field when it comes (at once on the
//            desktop, later in the browser), or the status says the clipboard is empty
//   IMPORT   reads the field. A refused code leaves everything as it was and the status says
//            why, in the player's words: not a code (or nothing typed), from a newer version of
//            the game, damaged or incomplete. A code taken goes into an empty slot at once; over
//            a used slot the question "SLOT n: REPLACE ITS LEVEL?" comes first, and only YES
//            writes. With no slot to work on (the editor opened without the custom level
//            screen), the level goes into the editor and the slot panel opens for saving, which
//            asks as every save does.
//   written  one store write of the level text under the slot's key, one log line; the editor
//            shows the level, the slot panel counts the slot as used, and the status says
//            "SLOT n: LEVEL IMPORTED", with a second line when some entry cannot reach the base
//            (the field is taken all the same, as the editor takes any field).

#include <optional>

#include "editor/label_state.h"
#include "engine/ui/ui_text_field.h"
#include "engine/world/component.h"
#include "engine/world/world.h"
#include "levels/level_grid.h"

namespace levels {

class CreateLevelBoard;
class UI_SaveLevelManager;
class Ui_CodePanelSwitch;
class Ui_SlotPanelSwitch;

class Ui_ImportLevel : public engine::Component {
 public:
  /// The editor and its slot panel's manager; looked up in the scene when not set.
  CreateLevelBoard* createlevelboard = nullptr;
  UI_SaveLevelManager* ui_savelevelmanager = nullptr;
  /// The panels: the question over this one, and the slot panel for an import without a slot.
  Ui_CodePanelSwitch* panels = nullptr;
  Ui_SlotPanelSwitch* slotPanel = nullptr;
  /// The field the code is typed or pasted into.
  engine::ComponentRef<engine::UiTextField> field;
  /// What the last press did, or what to do ("TYPE OR PASTE A LEVEL CODE").
  LabelState status;
  /// The question before a used slot is replaced.
  LabelState question;

  void onStart() override;
  /// Collects the clipboard's answer to PASTE.
  void onFrame() override;

  void Paste();
  void Import();
  /// YES to the question: the level waiting goes into the slot.
  void Replace();
  /// NO to the question: nothing is written.
  void KeepSlot();

 private:
  void write(int slot);
  void loadIntoEditor(const LevelGrid& level);

  std::optional<LevelGrid> waiting_;  // taken, until the question is answered
  bool baseOutOfReach_ = false;       // of the level waiting
  bool pasting_ = false;              // a clipboard answer is expected
};

}  // namespace levels
