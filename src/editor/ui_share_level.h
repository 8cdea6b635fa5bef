#pragma once
// SHARE: the level being edited as a level code (levels/level_code.h), shown in groups of five
// letters for reading and typing by hand, and put on the clipboard for pasting. COPY puts it on
// the clipboard again (after something else took the clipboard's place).

#include <string>

#include "editor/label_state.h"
#include "engine/world/component.h"

namespace levels {

class Ui_ShareLevel : public engine::Component {
 public:
  /// The code, grouped; the reader takes it as it is shown.
  LabelState code;
  /// Whether the code is on the clipboard: text "COPIED TO THE CLIPBOARD" or "NO CLIPBOARD:
  /// WRITE THE CODE DOWN" in the current language.
  LabelState status;

  /// Makes the code of the edit grid as it is now, shows it and puts it on the clipboard; one
  /// log line.
  void Share();
  /// Puts the code last made on the clipboard again.
  void Copy();
  /// The code last made, ungrouped; empty before the first Share.
  const std::string& shared() const { return shared_; }

 private:
  std::string shared_;
};

}  // namespace levels
