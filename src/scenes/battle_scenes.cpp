/*
 * Builds the three battle scenes through one shared helper, which passes the chosen field on to
 * buildBattleScreen together with the templates, the tuning and a hook that ties the stock buttons
 * to the power-ups.
 */
#include "scenes/battle_scenes.h"

#include "actors/chek_active_powerup_button.h"
#include "actors/use_powerup.h"
#include "core/powerup_kinds.h"
#include "engine/ui/ui_button.h"
#include "engine/world/object.h"
#include "engine/world/world.h"
#include "scenes/battle_screen.h"
#include "scenes/battle_templates.h"

namespace scenes {

namespace {

// The tanks' side of the screen: each stock button uses its kind of power-up.
BattleHooks tankHooks() {
  BattleHooks hooks;
  hooks.wireStock = [](engine::World& world, const StockControls& stock) {
    auto& use = world.create("UsePowerup").add<actors::UsePowerup>();
    // The handlers outlive this loop, so each binds its own kPowerups entry rather than the index;
    // button i and entry i must stay in the same order.
    for (std::size_t i = 0; i < core::kPowerupCount; ++i)
      stock.buttons[i]->onClick.emplace_back([&use, &kind = core::kPowerups[i]] { use.Use(kind); });
    world.create("ChekActivePowerupButton").add<actors::ChekActivePowerupButton>(stock.buttons, stock.labels);
  };
  return hooks;
}

void build(engine::World& world, BattleField field) {
  // The same tuning goes in twice, so templates and battle controller share its figures.
  buildBattleScreen(world, field, makeBattleTemplates(kBattleTuning), tankHooks(), kBattleTuning);
}

}  // namespace

void buildRandomLevel(engine::World& world) { build(world, BattleField::Random); }
void buildLevelBattle(engine::World& world) { build(world, BattleField::Level); }
void buildCustomBattle(engine::World& world) { build(world, BattleField::Custom); }

}  // namespace scenes
