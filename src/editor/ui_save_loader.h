#pragma once
// One slot button of the editor's slot panel: pressing it chooses its slot for the
// confirmation that follows.

#include <string>

#include "engine/world/component.h"

namespace levels {

class Ui_SaveLoader : public engine::Component {
 public:
  Ui_SaveLoader() = default;
  explicit Ui_SaveLoader(std::string labelText) : label(std::move(labelText)) {}

  /// The text on the button: its slot number.
  std::string label;

  /// Button handler: the confirmation's slot becomes this button's number.
  void Save_LoadLevel();
};

}  // namespace levels
