#pragma once
// The menu's line that a newer build of the game is waiting (engine.h, newVersionReady): empty
// until the host says so, then "A NEW VERSION IS READY — RESTART TO UPDATE" in the current
// language. The game goes on as it is; the new build runs from the next start.

#include "engine/world/component.h"

namespace engine {
class UiLabel;
}

namespace text {

class NewVersionNotice : public engine::Component {
 public:
  /// `label` is on this object or under it and lives as long as it.
  explicit NewVersionNotice(engine::UiLabel* label) : label_(label) {}

  /// Polls the engine: the host may say so at any frame.
  void onFrame() override;

 private:
  engine::UiLabel* label_;
};

}  // namespace text
