#pragma once
// The battle screen that scenes 4, 8 and 10 share: the field with its border, the base and its
// walls, the battle's components (controller, waves, display, pause, sound channels), the
// counters' labels and the pad beside the field, the stock buttons, the pause switch and the
// game-over screen over the field. The scenes differ in the field builder; scene 8 adds the
// leaderboard panel and its backdrop, scene 10 pays no coins and shows the shorter texts.
//
// The tanks, bullets and pickups come from `templates` (scenes/battle_templates.h); the screen
// adds the parts a battle owns itself: the enemy spawner, the wall pieces and the base.

#include <array>
#include <functional>

#include "core/powerup_kinds.h"
#include "scenes/battle_templates.h"

namespace engine {
class UiButton;
class UiLabel;
class World;
}  // namespace engine

namespace scenes {

enum class BattleField { Random, Level, Custom };

/// The stock buttons and their "X5" labels, one of each per power-up kind in the table's order.
struct StockControls {
  std::array<engine::UiButton*, core::kPowerupCount> buttons{};
  std::array<engine::UiLabel*, core::kPowerupCount> labels{};
};

/// What the tanks' side plugs into the screen: the behaviour behind the stock buttons.
struct BattleHooks {
  std::function<void(engine::World&, const StockControls&)> wireStock;
};

void buildBattleScreen(engine::World& world, BattleField field, const BattleTemplates& templates,
                       const BattleHooks& hooks, const BattleTuning& tuning = kBattleTuning);

}  // namespace scenes
