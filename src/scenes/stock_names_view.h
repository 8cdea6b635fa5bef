#pragma once
// The name of a stock power-up on the battle screen (battle/stock_names.h), in the place of the
// "USE POWERUP" caption over the stock buttons.

#include "scenes/battle_screen.h"

namespace engine {
class Object;
class World;
}  // namespace engine

namespace scenes {

/// Builds the name's label in `group` over the stock; `caption` is the caption it stands in for.
void addStockNames(engine::World& world, engine::Object& group, engine::Object* caption, const StockControls& stock);

}  // namespace scenes
