#include "scenes/shop_scene.h"

#include <cmath>
#include <string>

#include "core/powerup_kinds.h"
#include "core/scene_numbers.h"
#include "engine/ui/ui_button.h"
#include "engine/ui/ui_label.h"
#include "engine/world/world.h"
#include "progression/buy_button_fuctions.h"
#include "progression/ui_buy_powerup.h"
#include "scenes/battle_tuning.h"
#include "scenes/common_objects.h"
#include "scenes/screen_frame.h"
#include "scenes/ui_builder.h"
#include "text/extra_text.h"
#include "text/powerup_texts.h"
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
  float numbersY = -16;  // from the row's middle, over its line
  engine::Vec2 numberSize{260, 56};
  float buyX = 450;
  engine::Vec2 buySize{280, 96};
  // The power-up's name and what it does, a line under the numbers.
  float lineX = -70, lineY = 32;
  engine::Vec2 lineSize{740, 34};
  int lineTextSize = 28, lineTextSizeOther = 24;
};

// The seconds an effect lasts, from the battle's tuning; empty for one that does not last.
std::string effectSeconds(core::PowerupEffect effect) {
  const BattleTuning& t = kBattleTuning;
  auto seconds = [](float s) { return std::to_string(std::lround(s)); };
  switch (effect) {
    case core::PowerupEffect::Invincibility: return seconds(t.invincibilityTime);
    case core::PowerupEffect::FreezeEnemies: return seconds(t.paralyseTime);
    case core::PowerupEffect::FortifyBase: return seconds(t.defTime);
    case core::PowerupEffect::DestroyEnemies:
    case core::PowerupEffect::ExtraLife: return {};
  }
  return {};
}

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
    const float numbersY = y + layout.numbersY;
    row.onStock = &ui::fixedLabel(world, canvas, std::string(kind.shopStock), "", {layout.stockX, numbersY},
                                  layout.numberSize, 48, 48);
    row.price = &ui::fixedLabel(world, canvas, std::string(kind.shopPrice), "", {layout.priceX, numbersY},
                                layout.numberSize, 48, 48);
    const text::PowerupTexts& texts = text::powerupTexts(kind.effect);
    engine::UiLabel& line = ui::fixedLabel(world, canvas, button + "Effect", "", {layout.lineX, y + layout.lineY},
                                           layout.lineSize, layout.lineTextSize, layout.lineTextSizeOther);
    auto& lineText =
        line.object().add<text::LoadExtra_Text>(texts.effectText, layout.lineTextSize, layout.lineTextSizeOther);
    lineText.lead = texts.name;
    lineText.values = {effectSeconds(kind.effect)};
    row.buy = &ui::textButton(
        world, canvas, button, text::kTextBuy, {layout.buyX, y}, layout.buySize,
        [&buy, &kind] { buy.BuyPowerup(kind); }, 44, 36);
  }

  addScreenFrame(world, canvas, text::kTextBuyPowerup, core::Menu);
}

}  // namespace scenes
