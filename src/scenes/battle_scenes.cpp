#include "scenes/battle_scenes.h"

#include "actors/chek_active_powerup_button.h"
#include "actors/use_powerup.h"
#include "engine/ui/ui_button.h"
#include "engine/world/object.h"
#include "engine/world/world.h"
#include "scenes/battle_screen.h"
#include "scenes/battle_templates.h"

namespace scenes {

namespace {

// The tanks' side of the screen: the five stock buttons use the stock.
BattleHooks tankHooks() {
  BattleHooks hooks;
  hooks.wireStock = [](engine::World& world, const StockControls& stock) {
    auto& use = world.create("UsePowerup").add<actors::UsePowerup>();
    void (actors::UsePowerup::*const uses[5])() = {&actors::UsePowerup::UseKaska, &actors::UsePowerup::UseTimer,
                                                   &actors::UsePowerup::UseLopata, &actors::UsePowerup::UseBomba,
                                                   &actors::UsePowerup::UseLife};
    // NOLINTNEXTLINE(modernize-loop-convert): i indexes the buttons and their uses alike
    for (std::size_t i = 0; i < stock.buttons.size(); ++i)
      stock.buttons[i]->onClick.emplace_back([&use, f = uses[i]] { (use.*f)(); });
    world.create("ChekActivePowerupButton").add<actors::ChekActivePowerupButton>(stock.buttons, stock.labels);
  };
  return hooks;
}

void build(engine::World& world, BattleField field) {
  buildBattleScreen(world, field, makeBattleTemplates(kBattleTuning), tankHooks(), kBattleTuning);
}

}  // namespace

void buildRandomLevel(engine::World& world) { build(world, BattleField::Random); }
void buildLevelBattle(engine::World& world) { build(world, BattleField::Level); }
void buildCustomBattle(engine::World& world) { build(world, BattleField::Custom); }

}  // namespace scenes
