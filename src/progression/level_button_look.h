#pragma once
// What a level button of a level selection screen shows beside its number: the level's bests
// (core/level_bests.h) in a label of its own under the button, so the button's caption stays the
// level number; and while the button is unusable (the level is still locked) a lock over its
// field's preview, which is dimmed, and no bests. Any part not given is skipped.

#include <string>

#include "core/level_bests.h"
#include "engine/platform/draw_list.h"
#include "engine/ui/ui_button.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_label.h"
#include "engine/world/component.h"
#include "engine/world/world.h"
#include "state/level_set.h"

namespace progression {

class LevelButtonLook : public engine::Component {
 public:
  LevelButtonLook(state::BuiltinSet set, int level) : set_(set), level_(level) {}

  engine::ComponentRef<engine::UiButton> button;
  engine::ComponentRef<engine::UiLabel> bests;    // under the button
  engine::ObjectRef lock;                         // shown while the level is locked
  engine::ComponentRef<engine::UiImage> preview;  // the field, dimmed while locked
  engine::Color lockedTint{90, 90, 100, 255};

  void onStart() override;
  void onFrame() override;

  /// The bests in two lines ("SCORE 1900", "WAVE 3  KILLS 12") in the current language; empty for
  /// a level never played.
  static std::string bestsText(const core::LevelBests& bests);

 private:
  state::BuiltinSet set_;
  int level_;
  bool locked_ = false;
  bool applied_ = false;
};

}  // namespace progression
