/*
 * Builds a hidden label with the exact placement of the caption it stands in for, then gives a
 * battle::StockNames component the name, the caption and the stock buttons.
 */
#include "scenes/stock_names_view.h"

#include "battle/stock_names.h"
#include "engine/ui/ui_label.h"
#include "engine/ui/ui_rect.h"
#include "engine/world/object.h"
#include "engine/world/world.h"
#include "scenes/ui_builder.h"

namespace scenes {

void addStockNames(engine::World& world, engine::Object& group, engine::Object* caption, const StockControls& stock) {
  // The caption's own place: the name takes it over.
  const engine::UiRect* place = caption ? caption->get<engine::UiRect>() : nullptr;
  constexpr int kTextSize = 32, kTextSizeOther = 26;
  engine::UiLabel& name = ui::fixedLabel(world, group, "StockName", "", {}, {}, kTextSize, kTextSizeOther, ui::kTitle);
  // Without a caption, or one without a rect, the label keeps the empty centre and size passed
  // above.
  if (place) {
    engine::UiRect& rect = *name.object().get<engine::UiRect>();
    rect.anchorMin = place->anchorMin;
    rect.anchorMax = place->anchorMax;
    rect.pivot = place->pivot;
    rect.position = place->position;
    rect.size = place->size;
    rect.within = place->within;
    rect.upright = place->upright;
  }
  name.wrap = true;
  name.object().setActive(false);
  auto& names = world.create("StockNames").add<battle::StockNames>();
  // Copied index for index, so names.buttons needs at least as many entries as stock.buttons.
  for (std::size_t i = 0; i < stock.buttons.size(); ++i) names.buttons[i] = stock.buttons[i];
  names.name = &name;
  names.caption = caption;
}

}  // namespace scenes
