#pragma once
// The custom level screen's slot labels: before the first frame the labels of used slots turn
// white; empty slots keep their colour.
// The first letter of UI_СheckLevelColor and of СheckLevel is the Cyrillic capital Es (U+0421).

#include <vector>

#include "editor/label_state.h"
#include "engine/world/component.h"

namespace levels {

class UI_СheckLevelColor : public engine::Component {
 public:
  /// Entry i stands for slot i + 1.
  std::vector<LabelState> levels;

  void onStart() override { СheckLevel(); }
  void СheckLevel();
};

}  // namespace levels
