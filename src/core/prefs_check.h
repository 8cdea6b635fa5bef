#pragma once
// First-run defaults: when created, writes the default of every settings key that is absent.
// A key that exists keeps its value, whatever it is.

#include "engine/component.h"

namespace core {

class PrefsCheck : public engine::Component {
 public:
  /// True once the game counts as offline; read by the free-coins button and the extra-life
  /// offer. False when the process starts.
  static inline bool Noconnection = false;

  void onCreate() override;
};

}  // namespace core
