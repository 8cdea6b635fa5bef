#pragma once
// The play/edit switch of the custom level screen: two toggles, one on at a time, and their two
// labels coloured by which is on. Switching to edit mode empties the editor's grid, so a slot
// opened in the editor is loaded over an empty level.

#include "editor/label_state.h"
#include "engine/platform/draw_list.h"
#include "engine/world/component.h"

namespace levels {

class Ui_PlayEdit_Toggle : public engine::Component {
 public:
  /// 0 play mode, 1 edit mode; lives for the whole run.
  static inline int CustumChange = 0;
  LabelState PlayText;
  LabelState EditText;
  engine::Color Active;
  engine::Color NonActive;
  bool Play = true;  // the two toggles
  bool Edit = false;

  void onStart() override { CheckUI(); }
  /// Applies the mode of the toggles.
  void CheckUI();
  /// Toggle handlers: turn one toggle on (the other off) and apply the mode.
  void choosePlay();
  void chooseEdit();
};

}  // namespace levels
