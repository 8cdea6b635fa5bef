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
// column headings. Sideways the balance stands left of the headings and BACK in the lower left
// corner, so the five rows fit the height; upright the balance is over the headings and BACK at
// the bottom centre.
struct ShopLayout {
  float coinsY = -342;
  engine::Vec2 coinsSize{380, 56};
  float coinsX = -470;
  float headingY = -342;
  engine::Vec2 headingSize{200, 56};
  float firstRowY = -234;
  float rowStep = 164;
  float pictureX = -250;
  engine::Vec2 pictureSize{88, 88};
  float stockX = -90;
  float priceX = 130;
  engine::Vec2 numberSize{200, 80};
  float buyX = 380;
  engine::Vec2 buySize{280, 140};
  BackPlacement back{{0, 1}, {20, -24}, {200, 140}, true};  // the lower left corner
  // upright
  float uprightCoinsY = -500;
  engine::Vec2 uprightCoinsSize{800, 56};
  float uprightHeadingY = -430;
  float uprightFirstRowY = -322;
  float uprightPictureX = -420;
  float uprightStockX = -210;
  float uprightPriceX = 20;
  float uprightBuyX = 330;
};

}  // namespace

void buildShopScene(engine::World& world) {
  const ShopLayout layout;
  engine::Object& canvas = menuScreen(world);
  auto& buy = world.create("BuyButtonFuctions").add<progression::BuyButtonFuctions>();
  auto& shop = world.create("Powerups").add<progression::Ui_BuyPowerup>();

  shop.CoinsText =
      &ui::fixedLabel(world, canvas, "CoinsText", "", {layout.coinsX, layout.coinsY}, layout.coinsSize, 48, 40);
  ui::upright(shop.CoinsText->object(), {0, layout.uprightCoinsY}, layout.uprightCoinsSize);
  ui::upright(ui::textLabel(world, canvas, "StockHeading", text::kTextOnStock, {layout.stockX, layout.headingY},
                            layout.headingSize, 36, 30, ui::kTitle)
                  .object(),
              {layout.uprightStockX, layout.uprightHeadingY}, layout.headingSize);
  ui::upright(ui::textLabel(world, canvas, "PriceHeading", text::kTextPrice, {layout.priceX, layout.headingY},
                            layout.headingSize, 36, 30, ui::kTitle)
                  .object(),
              {layout.uprightPriceX, layout.uprightHeadingY}, layout.headingSize);

  for (std::size_t r = 0; r < core::kPowerupCount; ++r) {
    const core::PowerupKind& kind = core::kPowerups[r];
    progression::Ui_BuyPowerup::Row& row = shop.rows[r];
    const float y = layout.firstRowY + layout.rowStep * static_cast<float>(r);
    const float uprightY = layout.uprightFirstRowY + layout.rowStep * static_cast<float>(r);
    const std::string button(kind.shopButton);
    ui::upright(ui::picture(world, canvas, button + "Picture", std::string(kind.picture), {layout.pictureX, y},
                            layout.pictureSize),
                {layout.uprightPictureX, uprightY}, layout.pictureSize);
    row.onStock =
        &ui::fixedLabel(world, canvas, std::string(kind.shopStock), "", {layout.stockX, y}, layout.numberSize, 48, 48);
    ui::upright(row.onStock->object(), {layout.uprightStockX, uprightY}, layout.numberSize);
    row.price =
        &ui::fixedLabel(world, canvas, std::string(kind.shopPrice), "", {layout.priceX, y}, layout.numberSize, 48, 48);
    ui::upright(row.price->object(), {layout.uprightPriceX, uprightY}, layout.numberSize);
    row.buy = &ui::textButton(
        world, canvas, button, text::kTextBuy, {layout.buyX, y}, layout.buySize,
        [&buy, &kind] { buy.BuyPowerup(kind); }, 44, 36);
    ui::upright(row.buy->object(), {layout.uprightBuyX, uprightY}, layout.buySize);
  }

  addTitle(world, canvas, text::kTextBuyPowerup);
  addBackButton(world, canvas, core::Menu, {}, layout.back);
}

}  // namespace scenes
