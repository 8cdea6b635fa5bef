#pragma once
// One slot button of the custom level screen. In play mode a used slot opens its battle and an
// empty one opens this screen again; in edit mode any slot opens the editor, loaded with the
// slot's level or empty.

#include <string>

#include "engine/world/component.h"

namespace levels {

class Ui_change_level_parameter : public engine::Component {
 public:
  Ui_change_level_parameter() = default;
  explicit Ui_change_level_parameter(std::string labelText) : label(std::move(labelText)) {}

  /// The text on the button: its slot number.
  std::string label;
  /// The button's slot, read from `label` before the first frame.
  int LevelToEdit = 0;

  void onStart() override;
  /// Button handler: stores the slot to open under keys::kLevelsEditLoad and loads the next scene.
  void Load_Edit();
};

}  // namespace levels
