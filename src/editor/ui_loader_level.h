#pragma once
// The slot panel's confirmation: its question names the chosen slot, and its YES button saves
// the edited level into the slot or loads the slot into the editor, by the panel's mode.
// With no mode chosen yet the question keeps its text and YES does nothing.

#include "editor/label_state.h"
#include "engine/world/component.h"

namespace levels {

class CreateLevelBoard;
class UI_SaveLevelManager;

class Ui_LoaderLevel : public engine::Component {
 public:
  /// The slot chosen on the panel; 0 until one is pressed.
  static inline int LevelToSave = 0;
  /// The editor and the panel; looked up in the scene when not set.
  CreateLevelBoard* createlevelboard = nullptr;
  UI_SaveLevelManager* ui_savelevelmanager = nullptr;
  /// The label that shows the question.
  LabelState regime;

  void onStart() override;
  void onFrame() override { writeQuestion(); }

  /// YES: in saving mode stores the level text of the edit grid as it is now under the slot's
  /// key and recolours the panel; in loading mode reads the slot into the editor. One log line
  /// each.
  void Save_LoadLevel();

 private:
  void writeQuestion();
};

}  // namespace levels
