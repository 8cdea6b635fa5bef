/*
 * Turns the two flags into label colours, the static mode number and, for edit mode, an empty
 * grid.
 */
#include "editor/ui_play_edit_toggle.h"

#include "editor/create_level_board.h"

namespace levels {

void Ui_PlayEdit_Toggle::CheckUI() {
  if (Play) {
    PlayText.color = Active;
    EditText.color = NonActive;
    CustumChange = 0;
  }
  if (Edit) {
    PlayText.color = NonActive;
    EditText.color = Active;
    CustumChange = 1;
    CreateLevelBoard::CreateLevel = LevelGrid{};
  }
}

void Ui_PlayEdit_Toggle::choosePlay() {
  if (Play && !Edit) return;  // no change, nothing to apply
  Play = true;
  Edit = false;
  CheckUI();
}

void Ui_PlayEdit_Toggle::chooseEdit() {
  // Without this return, pressing edit again would run CheckUI() and wipe the grid.
  if (Edit && !Play) return;
  Play = false;
  Edit = true;
  CheckUI();
}

}  // namespace levels
