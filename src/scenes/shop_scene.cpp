#include "scenes/shop_scene.h"

#include <string>

#include "core/powerup_kinds.h"
#include "core/scene_numbers.h"
#include "engine/ui/ui_button.h"
#include "engine/ui/ui_label.h"
#include "engine/world/world.h"
#include "progression/buy_button_fuctions.h"
#include "progression/ui_buy_powerup.h"
#include "scenes/common_objects.h"
#include "scenes/screen_frame.h"
#include "scenes/ui_builder.h"
#include "text/text_ids.h"

namespace scenes {

namespace {

// One row per power-up: its picture, the stock, the price and the buy button, under a row of
// column headings.
struct ShopLayout {
  float coinsY = -320;
  engine::Vec2 coinsSize{800, 70};
  float headingY = -240;
  engine::Vec2 headingSize{300, 60};
  float firstRowY = -150;
  float rowStep = 110;
  float pictureX = -500;
  engine::Vec2 pictureSize{88, 88};
  float stockX = -200;
  float priceX = 100;
  engine::Vec2 numberSize{260, 80};
  float buyX = 450;
  engine::Vec2 buySize{280, 96};
};

}  // namespace

void buildShopScene(engine::World& world) {
  const ShopLayout layout;
  engine::Object& canvas = menuScreen(world);
  auto& buy = world.create("BuyButtonFuctions").add<progression::BuyButtonFuctions>();
  auto& shop = world.create("Powerups").add<progression::Ui_BuyPowerup>();

  shop.CoinsText = &ui::fixedLabel(world, canvas, "CoinsText", "", {0, layout.coinsY}, layout.coinsSize, 48, 40);
  ui::textLabel(world, canvas, "StockHeading", text::kTextOnStock, {layout.stockX, layout.headingY}, layout.headingSize,
                36, 30, ui::kTitle);
  ui::textLabel(world, canvas, "PriceHeading", text::kTextPrice, {layout.priceX, layout.headingY}, layout.headingSize,
                36, 30, ui::kTitle);

  for (std::size_t r = 0; r < core::kPowerupCount; ++r) {
    const core::PowerupKind& kind = core::kPowerups[r];
    progression::Ui_BuyPowerup::Row& row = shop.rows[r];
    const float y = layout.firstRowY + layout.rowStep * static_cast<float>(r);
    const std::string button(kind.shopButton);
    ui::picture(world, canvas, button + "Picture", std::string(kind.picture), {layout.pictureX, y}, layout.pictureSize);
    row.onStock =
        &ui::fixedLabel(world, canvas, std::string(kind.shopStock), "", {layout.stockX, y}, layout.numberSize, 48, 48);
    row.price =
        &ui::fixedLabel(world, canvas, std::string(kind.shopPrice), "", {layout.priceX, y}, layout.numberSize, 48, 48);
    row.buy = &ui::textButton(
        world, canvas, button, text::kTextBuy, {layout.buyX, y}, layout.buySize,
        [&buy, &kind] { buy.BuyPowerup(kind); }, 44, 36);
  }

  addScreenFrame(world, canvas, text::kTextBuyPowerup, core::Menu);
}

}  // namespace scenes
