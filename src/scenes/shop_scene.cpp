/*
 * Builds the power-up shop: a balance, two column headings and one row per entry of
 * core::kPowerups, each element placed for both screen orientations. The labels for the balance,
 * stock and prices start empty and are handed by pointer to one Ui_BuyPowerup component, while the
 * buy buttons call a separate BuyButtonFuctions component. Both components are created first
 * because the rows fill one and capture the other.
 */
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
  // A buy button is 140 high, so a step of 164 leaves 24 between rows. The fifth row's middle is
  // at -234 + 4 * 164 = 422 and its button ends at 492, inside the 540 below the centre.
  float rowStep = 164;
  float pictureX = -250;
  engine::Vec2 pictureSize{88, 88};
  float stockX = -90;
  float priceX = 130;
  float numbersY = -16;  // from the row's middle, over its line
  engine::Vec2 numberSize{200, 56};
  float buyX = 380;
  engine::Vec2 buySize{280, 140};
  // The power-up's name and what it does, a line under the picture and the numbers.
  float lineX = -35, lineY = 32;
  // At lineX = -35 the line runs from -300 to 230, stopping 10 short of the buy button, whose left
  // edge is 380 - 140 = 240. A wider line would run into it.
  engine::Vec2 lineSize{530, 34};
  int lineTextSize = 28, lineTextSizeOther = 24;
  // 20 in from the left edge and 24 up from the bottom; the final true moves the button to the
  // bottom centre when upright.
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
  float uprightLineX = -155;
  // Upright the line runs from -470 to 160, and the buy button starts at 190.
  engine::Vec2 uprightLineSize{630, 34};
};

// The seconds an effect lasts, from the battle's tuning; empty for one that does not last.
std::string effectSeconds(core::PowerupEffect effect) {
  // Read from the tuning instead of written into the text, so a changed duration shows in the shop
  // as well.
  const BattleTuning& t = kBattleTuning;
  // Whole seconds only, with halves rounded away from zero: 7.5 becomes "8".
  auto seconds = [](float s) { return std::to_string(std::lround(s)); };
  switch (effect) {
    case core::PowerupEffect::Invincibility: return seconds(t.invincibilityTime);
    case core::PowerupEffect::FreezeEnemies: return seconds(t.paralyseTime);
    case core::PowerupEffect::FortifyBase: return seconds(t.defTime);
    case core::PowerupEffect::DestroyEnemies:
    case core::PowerupEffect::ExtraLife: return {};
  }
  // Reached only by a value outside the enum. The switch has no default, which lets a compiler
  // warn when a new effect is not handled.
  return {};
}

}  // namespace

void buildShopScene(engine::World& world) {
  const ShopLayout layout;
  engine::Object& canvas = menuScreen(world);
  auto& buy = world.create("BuyButtonFuctions").add<progression::BuyButtonFuctions>();
  auto& shop = world.create("Powerups").add<progression::Ui_BuyPowerup>();

  // Created empty: the component keeps the pointer to this label, so the label has to last as long
  // as the component uses it.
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
    // Row r of the component belongs to power-up r, so shop.rows needs at least kPowerupCount
    // entries and the same order.
    progression::Ui_BuyPowerup::Row& row = shop.rows[r];
    const float y = layout.firstRowY + layout.rowStep * static_cast<float>(r);
    // Both orientations share the row step and differ only in the first row's height: row 2 is at
    // -234 + 328 = 94 sideways and at -322 + 328 = 6 upright.
    const float uprightY = layout.uprightFirstRowY + layout.rowStep * static_cast<float>(r);
    // The buy button's name is also the stem for the picture and the effect line, which keeps
    // object names distinct from row to row.
    const std::string button(kind.shopButton);
    ui::upright(ui::picture(world, canvas, button + "Picture", std::string(kind.picture), {layout.pictureX, y},
                            layout.pictureSize),
                {layout.uprightPictureX, uprightY}, layout.pictureSize);
    const float numbersY = y + layout.numbersY;
    row.onStock = &ui::fixedLabel(world, canvas, std::string(kind.shopStock), "", {layout.stockX, numbersY},
                                  layout.numberSize, 48, 48);
    ui::upright(row.onStock->object(), {layout.uprightStockX, uprightY + layout.numbersY}, layout.numberSize);
    row.price = &ui::fixedLabel(world, canvas, std::string(kind.shopPrice), "", {layout.priceX, numbersY},
                                layout.numberSize, 48, 48);
    ui::upright(row.price->object(), {layout.uprightPriceX, uprightY + layout.numbersY}, layout.numberSize);
    const text::PowerupTexts& texts = text::powerupTexts(kind.effect);
    engine::UiLabel& line = ui::fixedLabel(world, canvas, button + "Effect", "", {layout.lineX, y + layout.lineY},
                                           layout.lineSize, layout.lineTextSize, layout.lineTextSizeOther);
    ui::upright(line.object(), {layout.uprightLineX, uprightY + layout.lineY}, layout.uprightLineSize);
    auto& lineText =
        line.object().add<text::LoadExtra_Text>(texts.effectText, layout.lineTextSize, layout.lineTextSizeOther);
    lineText.lead = texts.name;
    // One value goes in for each effect; for one that does not last it is an empty string, not a
    // missing entry.
    lineText.values = {effectSeconds(kind.effect)};
    // The click handler outlives this loop pass. That works because `kind` refers to the entry in
    // core::kPowerups and `buy` to a component in the world; capturing a local such as `y` by
    // reference would dangle.
    row.buy = &ui::textButton(
        world, canvas, button, text::kTextBuy, {layout.buyX, y}, layout.buySize,
        [&buy, &kind] { buy.BuyPowerup(kind); }, 44, 36);
    ui::upright(row.buy->object(), {layout.uprightBuyX, uprightY}, layout.buySize);
  }

  addTitle(world, canvas, text::kTextBuyPowerup);
  // No panel stands over this screen, so the closers are empty and Escape goes straight to BACK.
  addBackButton(world, canvas, core::Menu, {}, layout.back);
}

}  // namespace scenes
