#include "scenes/shop_scene.h"

#include <array>
#include <functional>
#include <string>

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

struct Row {
  const char* button;
  const char* stockLabel;
  const char* priceLabel;
  const char* picture;
};
constexpr std::array<Row, 5> kRows{{{"BuyKaska", "KaskaOnStock", "KaskaPrice", "pickup.helmet"},
                                    {"BuyTimer", "TimerOnStock", "TimerPrice", "pickup.timer"},
                                    {"BuyLopata", "LopataOnStock", "LopataPrice", "pickup.shovel"},
                                    {"BuyBomba", "BombaOnStock", "BombaPrice", "pickup.bomb"},
                                    {"BuyLife", "LifeOnStock", "LifeOnPrice", "pickup.life"}}};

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

  const std::array<std::function<void()>, 5> handlers{
      [&buy] { buy.BuyKaskaButton(); }, [&buy] { buy.BuyTimerButton(); }, [&buy] { buy.BuyLopataButton(); },
      [&buy] { buy.BuyBombaButton(); }, [&buy] { buy.BuyLifePowerUpButton(); }};
  const std::array<engine::UiButton**, 5> buttons{&shop.BuyKaska, &shop.BuyTimer, &shop.BuyLopata, &shop.BuyBomba,
                                                  &shop.BuyLife};
  const std::array<engine::UiLabel**, 5> stocks{&shop.KaskaOnStock, &shop.TimerOnStock, &shop.LopataOnStock,
                                                &shop.BombaOnStock, &shop.LifeOnStock};
  const std::array<engine::UiLabel**, 5> prices{&shop.KaskaPrice, &shop.TimerPrice, &shop.LopataPrice, &shop.BombaPrice,
                                                &shop.LifeOnPrice};
  for (std::size_t r = 0; r < kRows.size(); ++r) {
    const Row& row = kRows[r];
    const float y = layout.firstRowY + layout.rowStep * static_cast<float>(r);
    ui::picture(world, canvas, std::string(row.button) + "Picture", row.picture, {layout.pictureX, y},
                layout.pictureSize);
    *stocks[r] = &ui::fixedLabel(world, canvas, row.stockLabel, "", {layout.stockX, y}, layout.numberSize, 48, 48);
    *prices[r] = &ui::fixedLabel(world, canvas, row.priceLabel, "", {layout.priceX, y}, layout.numberSize, 48, 48);
    *buttons[r] = &ui::textButton(world, canvas, row.button, text::kTextBuy, {layout.buyX, y}, layout.buySize,
                                  handlers[r], 44, 36);
  }

  addScreenFrame(world, canvas, text::kTextBuyPowerup, core::Menu);
}

}  // namespace scenes
