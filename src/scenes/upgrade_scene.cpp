#include "scenes/upgrade_scene.h"

#include <algorithm>
#include <array>
#include <functional>
#include <string>
#include <string_view>

#include "core/scene_numbers.h"
#include "core/stored_keys.h"
#include "engine/ui/ui_button.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_label.h"
#include "engine/world/world.h"
#include "progression/buy_button_fuctions.h"
#include "progression/ui_tank_upgrade.h"
#include "progression/upgrade_effects.h"
#include "scenes/common_objects.h"
#include "scenes/screen_frame.h"
#include "scenes/ui_builder.h"
#include "text/load_text.h"
#include "text/text_ids.h"

namespace scenes {

namespace {

// Four rows, one per upgrade: its name, a row of level indicators, and its buy button; sideways
// side by side, upright the name over the indicators and the button.
struct UpgradeLayout {
  float coinsY = -342;
  engine::Vec2 coinsSize{800, 56};
  float firstRowY = -234;
  float rowStep = 164;
  // Columns fit the narrowest screen (5:4 shows 1350 reference pixels across).
  float nameX = -470;
  engine::Vec2 nameSize{370, 140};
  float firstIndicatorX = -240;
  float indicatorStep = 50;
  engine::Vec2 indicatorSize{42, 42};
  float buyX = 480;
  engine::Vec2 buySize{300, 140};
  engine::Color dimIndicator{70, 70, 86, 255};
  engine::Color activeIndicator{255, 196, 57, 255};
  // What the level does now and next, a line under the indicators.
  float effectX = -15;  // the middle of the ten indicators
  float effectY = 46;
  engine::Vec2 effectSize{520, 34};
  int effectTextSize = 28, effectTextSizeOther = 24;
  // upright, each row: the name across the top, the indicators and the button under it
  float uprightCoinsY = -512;
  float uprightFirstRowY = -366;  // the row's centre
  float uprightRowStep = 250;
  engine::Vec2 uprightRowSize{1040, 218};
  float uprightNameY = -74;
  engine::Vec2 uprightNameSize{1000, 70};
  float uprightBelowY = 39;  // the indicators' and the button's centre, from the row's
  float uprightFirstIndicatorX = -455;
  float uprightBuyX = 330;
};

// Each row bears the name of the stored key of its level.
struct Row {
  std::string_view name;  // the buy button is "Buy" + name, its label "Buy" + name + "Text"
  int nameText;
  int levels;
  progression::Upgrade upgrade;  // what a level does, for the row's line
};
constexpr std::array<Row, 4> kRows{
    {{core::keys::kMoveSpeed, text::kTextTankSpeed, 10, progression::Upgrade::MoveSpeed},
     {core::keys::kLifes, text::kTextLifeOnStart, 10, progression::Upgrade::Lifes},
     {core::keys::kPowerupChance, text::kTextPowerupGetChance, 10, progression::Upgrade::PowerupChance},
     {core::keys::kStars, text::kTextTankLevelOnStart, 4, progression::Upgrade::Stars}}};

}  // namespace

void buildUpgradeScene(engine::World& world) {
  const UpgradeLayout layout;
  engine::Object& canvas = menuScreen(world);
  auto& buy = world.create("BuyButtonFuctions").add<progression::BuyButtonFuctions>();
  auto& screen = world.create("TankUpgrade").add<progression::Ui_TankUpgrade>();
  screen.Active = layout.activeIndicator;

  screen.CoinsText = &ui::fixedLabel(world, canvas, "CoinsText", "", {0, layout.coinsY}, layout.coinsSize, 48, 40);
  ui::upright(screen.CoinsText->object(), {0, layout.uprightCoinsY}, layout.coinsSize);

  const std::array<std::function<void()>, 4> handlers{
      [&buy] { buy.BuyMoveSpeedButton(); }, [&buy] { buy.BuyLifeOnStartButton(); },
      [&buy] { buy.BuyPowerupChanceButton(); }, [&buy] { buy.BuyStarsButton(); }};
  for (std::size_t r = 0; r < kRows.size(); ++r) {
    const Row& row = kRows[r];
    const float y = layout.firstRowY + layout.rowStep * static_cast<float>(r);
    const float uprightY = layout.uprightFirstRowY + layout.uprightRowStep * static_cast<float>(r);
    engine::Object& group = ui::element(world, canvas, std::string(row.name) + "Row", {0, y}, {1300, layout.rowStep});
    ui::upright(group, {0, uprightY}, layout.uprightRowSize);
    engine::UiLabel& name = ui::textLabel(world, group, std::string(row.name) + "Name", row.nameText, {layout.nameX, 0},
                                          layout.nameSize, 40, 34);
    name.wrap = true;  // long names take two lines rather than shrinking
    ui::upright(name.object(), {0, layout.uprightNameY}, layout.uprightNameSize);

    engine::Object& indicators = ui::element(world, group, std::string(row.name), {0, 0}, {1, 1});
    ui::upright(indicators, {layout.uprightFirstIndicatorX - layout.firstIndicatorX, layout.uprightBelowY}, {1, 1});
    std::array<engine::UiImage*, progression::Ui_TankUpgrade::kTopLevel> images{};
    for (int i = 0; i < row.levels; ++i) {
      const float x = layout.firstIndicatorX + layout.indicatorStep * static_cast<float>(i);
      engine::Object& pip =
          ui::picture(world, indicators, "Level" + std::to_string(i + 1), "ui.star", {x, 0}, layout.indicatorSize);
      auto* image = pip.get<engine::UiImage>();
      image->color = layout.dimIndicator;
      images[static_cast<std::size_t>(i)] = image;
    }

    engine::UiLabel& effect =
        ui::fixedLabel(world, group, std::string(row.name) + "Effect", "", {layout.effectX, layout.effectY},
                       layout.effectSize, layout.effectTextSize, layout.effectTextSizeOther);
    effect.object().add<progression::Ui_UpgradeEffect>(row.upgrade, &effect);
    ui::upright(effect.object(),
                {layout.effectX + layout.uprightFirstIndicatorX - layout.firstIndicatorX,
                 layout.uprightBelowY + layout.effectY},
                layout.effectSize);

    engine::UiButton& button = ui::symbolButton(world, group, "Buy" + std::string(row.name), "", {layout.buyX, 0},
                                                layout.buySize, handlers[r]);
    ui::upright(button.object(), {layout.uprightBuyX, layout.uprightBelowY}, layout.buySize);
    engine::Object& captionObject = *button.object().findChild("Label");
    captionObject.setName("Buy" + std::string(row.name) + "Text");
    auto* caption = captionObject.get<engine::UiLabel>();
    captionObject.add<text::Load_Text>(36, 30);  // the caption is written in the current language

    switch (r) {
      case 0: screen.MoveSpeed = images, screen.BuyMoveSpeed = &button, screen.BuyMoveSpeedText = caption; break;
      case 1: screen.Lifes = images, screen.BuyLifes = &button, screen.BuyLifesText = caption; break;
      case 2:
        screen.PowerupChance = images, screen.BuyPowerupChance = &button, screen.BuyPowerupChanceText = caption;
        break;
      default:
        std::copy_n(images.begin(), screen.Stars.size(), screen.Stars.begin());
        screen.BuyStars = &button, screen.BuyStarsText = caption;
        break;
    }
  }

  addScreenFrame(world, canvas, text::kTextUpgradeTank, core::Menu);
}

}  // namespace scenes
