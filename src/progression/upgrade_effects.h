#pragma once
// What the level of each tank upgrade does in battle, as the upgrade screen says it: one line a
// row, the effect now and, below the top level, what the next level makes of it ("SPEED: 0.6 →
// 0.7 TILES/S"). The figures are the battle's own rules:
//
//   tank speed       level L: L / 5 + 1 units a second, a tile being 2 units: (L + 5) / 10 tiles/s
//   lives at start   level L: L tanks a battle (the first one placed, then L - 1 spare lives)
//   power-up chance  level L: 3 L + 10 per cent of the enemy tanks carry a power-up
//   tank level       level L: L - 1 stars on each new tank
//
// A stored level outside 0 to the top is shown as the nearest of those.

#include <string>
#include <string_view>

#include "engine/ui/ui_label.h"
#include "engine/world/component.h"
#include "engine/world/world.h"

namespace progression {

enum class Upgrade { MoveSpeed, Lifes, PowerupChance, Stars };

/// The stored key of the upgrade's level, and its top level.
std::string_view upgradeKey(Upgrade upgrade);
int upgradeTop(Upgrade upgrade);

/// The effect of `level` as a figure of its line: "0.6", "3", "13%", "0".
std::string effectFigure(Upgrade upgrade, int level);

/// The whole line for the stored `level`, in the current language.
std::string effectLine(Upgrade upgrade, int level);

/// The upgrade screen's line under one row: made again when the stored level or the language
/// changes.
class Ui_UpgradeEffect : public engine::Component {
 public:
  Ui_UpgradeEffect(Upgrade upgrade, engine::ComponentRef<engine::UiLabel> label)
      : upgrade_(upgrade), label_(std::move(label)) {}

  void onFrame() override;

 private:
  Upgrade upgrade_;
  engine::ComponentRef<engine::UiLabel> label_;
  bool written_ = false;
  int level_ = 0;  // the level and the text table the line was made for
  const void* language_ = nullptr;
};

}  // namespace progression
