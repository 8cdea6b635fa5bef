#pragma once
// The editor's slot panel: the twelve slot buttons and the panel's mode, saving or loading.
// Used slots' labels turn white. In loading mode the buttons of empty slots can't be pressed,
// in saving mode every slot can; each mode's button states are applied once per switch.
// The first letter of СheckLevel is the Cyrillic capital Es (U+0421).

#include <optional>
#include <string>
#include <vector>

#include "editor/label_state.h"
#include "engine/world/component.h"

namespace levels {

class UI_SaveLevelManager : public engine::Component {
 public:
  /// Entry i stands for slot i + 1.
  std::vector<SlotButtonState> levels;
  /// "SaveLevel", "LoadLevel", or none until the editor's save or load button is first pressed.
  static inline std::optional<std::string> regime;
  /// Which mode's button states were last applied: 0 none, 1 loading, 2 saving.
  int retur = 0;

  void onStart() override { СheckLevel(); }
  void onFrame() override;
  /// Colours the labels of used slots white; empty slots keep their colour.
  void СheckLevel();
};

}  // namespace levels
