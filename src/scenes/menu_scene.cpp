#include "scenes/menu_scene.h"

#include "battle/ads_coins.h"
#include "core/back_on_escape.h"
#include "core/functions.h"
#include "engine/engine.h"
#include "engine/ui/ui_button.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_label.h"
#include "engine/ui/ui_rect.h"
#include "progression/coins_text.h"
#include "progression/tank_kiled_total.h"
#include "scenes/attract_demo.h"
#include "scenes/brick_strip.h"
#include "scenes/common_objects.h"
#include "scenes/question_panel.h"
#include "scenes/screen_frame.h"
#include "scenes/ui_builder.h"
#include "text/load_text.h"
#include "text/new_version_notice.h"
#include "text/text_ids.h"

namespace scenes {

namespace {

/// The menu's layout, reference pixels from the screen centre unless said otherwise. Sideways
/// the logo, the balance and a column of buttons fill the height, with the kill total left and
/// free coins right of the column; upright the logo stands under the page's corner and the rest
/// is a block in the middle, the kill total and free coins side by side under the buttons.
struct MenuLayout {
  engine::Vec2 logoSize{700.0f, 100.0f};  // "TANK WAVES", its top edge at logoTop
  float logoTop = 20.0f;
  int logoTextSize = 96;
  float titleTankGap = 24.0f;  // between the logo and the tank on either side
  engine::Vec2 titleTankSize{96.0f, 96.0f};
  float wallTile = 64.0f;  // side of one brick of the strip along the bottom edge
  engine::Vec2 buttonSize{680.0f, 140.0f};
  float firstButtonY = -264.0f;  // centre of each page's first button
  float buttonStep = 164.0f;     // from one button's centre to the next
  int buttonTextSize = 48;
  int buttonTextSizeOther = 40;
  engine::Vec2 pageSize{1920.0f, 1080.0f};  // a page covers the layout
  float coinsY = -382.0f;                   // "YOU HAVE COINS: 50", between logo and buttons
  engine::Vec2 coinsSize{900.0f, 56.0f};
  int coinsTextSize = 44;
  int coinsTextSizeOther = 38;
  float sideX = 510.0f;  // the kill total (left) and free coins (right)
  float sideY = 0.0f;
  engine::Vec2 sideSize{260.0f, 140.0f};  // fits beside the buttons on a 5:4 screen
  int killsTextSize = 36;
  int killsTextSizeOther = 30;
  int freeCoinsTextSize = 34;
  int freeCoinsTextSizeOther = 28;
  float questionY = 0.0f;  // EXIT's question, over a shade of the whole screen
  engine::Color questionShade{0, 0, 0, 170};
  // The new build's line: sideways under the kill total, upright under the whole block.
  float newVersionX = -510.0f, newVersionY = 180.0f;
  engine::Vec2 newVersionSize{300.0f, 140.0f};
  float uprightNewVersionY = 760.0f;
  engine::Vec2 uprightNewVersionSize{1000.0f, 60.0f};
  int newVersionTextSize = 34;
  int newVersionTextSizeOther = 30;
  // upright
  float uprightLogoTop = 210.0f;
  float uprightCoinsY = -500.0f;
  float uprightFirstButtonY = -378.0f;
  engine::Vec2 uprightButtonSize{720.0f, 140.0f};
  float uprightSideX = 260.0f, uprightSideY = 458.0f;
  engine::Vec2 uprightSideSize{440.0f, 140.0f};
  float uprightNoticeY = 606.0f;  // under free coins
  engine::Vec2 uprightNoticeSize{440.0f, 140.0f};
  engine::Vec2 uprightPageSize{1080.0f, 1920.0f};
  float noticeY = 180.0f;  // under the free-coins button: when to ask for the next advertisement
  engine::Vec2 noticeSize{300.0f, 140.0f};
  int noticeTextSize = 28;
  int noticeTextSizeOther = 24;
};

constexpr MenuLayout kLayout{};

engine::Vec2 row(int i) { return {0, kLayout.firstButtonY + kLayout.buttonStep * static_cast<float>(i)}; }
engine::Vec2 uprightRow(int i) { return {0, kLayout.uprightFirstButtonY + kLayout.buttonStep * static_cast<float>(i)}; }

}  // namespace

void buildMenuScene(engine::World& world) {
  const MenuLayout& l = kLayout;
  engine::Object& canvas = menuScreen(world);
  auto& functions = world.create("Navigation").add<core::Functions>();

  // The logo opens the screen, a tank on either side.
  const float tankX = (l.logoSize.x + l.titleTankSize.x) / 2 + l.titleTankGap;
  const float tankDown = (l.logoSize.y - l.titleTankSize.y) / 2;
  for (float side : {-1.0f, 1.0f}) {
    engine::Object& tank = ui::picture(world, canvas, side < 0 ? "TitleTankLeft" : "TitleTankRight",
                                       side < 0 ? "tank.player.3" : "tank.enemy.4", {}, l.titleTankSize);
    tank.get<engine::UiRect>()->pinAt({0.5f, 0}, {side * tankX, l.logoTop + tankDown}, l.titleTankSize);
    ui::upright(tank, {0.5f, 0}, {side * tankX, l.uprightLogoTop + tankDown}, l.titleTankSize);
  }
  // A wall of bricks along the bottom edge, across the whole window.
  engine::Object& wall = world.create("Wall", &canvas);
  auto& wallRect = wall.add<engine::UiRect>();
  wallRect.anchorMin = {0, 1};
  wallRect.anchorMax = {1, 1};
  wallRect.pivot = {0.5f, 1};
  wallRect.size = {0, l.wallTile};
  wall.add<BrickStrip>("tile.brick", l.wallTile);
  engine::Object& logo = ui::logo(world, canvas, {}, l.logoSize, l.logoTextSize).object();
  logo.get<engine::UiRect>()->pinAt({0.5f, 0}, {0, l.logoTop}, l.logoSize);
  ui::upright(logo, {0.5f, 0}, {0, l.uprightLogoTop}, l.logoSize);

  engine::Object& mainPage =
      ui::upright(ui::element(world, canvas, "MainPage", {0, 0}, l.pageSize), {}, l.uprightPageSize);
  engine::Object& playPage =
      ui::upright(ui::element(world, canvas, "PlayPage", {0, 0}, l.pageSize), {}, l.uprightPageSize);
  playPage.setActive(false);

  auto show = [&mainPage, &playPage](bool play) {
    mainPage.setActive(!play);
    playPage.setActive(play);
  };
  auto button = [&](engine::Object& page, const char* name, int textIndex, int i, std::function<void()> onClick) {
    engine::UiButton* b = &ui::textButton(world, page, name, textIndex, row(i), l.buttonSize, std::move(onClick),
                                          l.buttonTextSize, l.buttonTextSizeOther);
    ui::upright(b->object(), uprightRow(i), l.uprightButtonSize);
    return b;
  };

  using namespace text;
  button(playPage, "ClassicLevelsButton", kTextPlayClassicLevels, 0, [&functions] { functions.LoadClassicLevels(); });
  button(playPage, "NewLevelsButton", kTextPlayNewLevels, 1, [&functions] { functions.LoadNewLevels(); });
  button(playPage, "RandomLevelButton", kTextPlayRandomLevel, 2, [&functions] { functions.LoadRandomLevel(); });
  button(playPage, "CustomLevelButton", kTextPlayCustomLevel, 3, [&functions] { functions.LoadCustomLevels(); });
  engine::UiButton* back = button(playPage, "BackButton", kTextBack, 4, [show] { show(false); });

  button(mainPage, "PlayGamesButton", kTextPlayGames, 0, [show] { show(true); });
  button(mainPage, "UpgradeTankButton", kTextUpgradeTank, 1, [&functions] { functions.LoadTankUpgrade(); });
  button(mainPage, "BuyPowerupButton", kTextBuyPowerup, 2, [&functions] { functions.LoadPowerups(); });
  button(mainPage, "OptionsButton", kTextOptions, 3, [&functions] { functions.LoadOptions(); });
  // EXIT asks first, over a shade that takes every pointer; Escape answers NO, goes back from
  // the play page, and on the main page asks as EXIT does.
  engine::Object& exitShade = ui::element(world, canvas, "ExitShade", {}, {});
  exitShade.get<engine::UiRect>()->fillParent();
  exitShade.add<engine::UiImage>().look = {"", l.questionShade};
  engine::Engine& engine = world.engine();
  const QuestionPanel question = addQuestion(
      world, exitShade, "ExitQuestion", {0, l.questionY}, kTextReallyLeave,
      [&exitShade] { exitShade.setActive(false); }, [&engine] { engine.requestQuit(); });
  exitShade.setActive(false);
  engine::UiButton* exit = button(mainPage, "ExitButton", kTextExit, 4, [&exitShade] { exitShade.setActive(true); });
  world.create("EscapeKey").add<core::BackOnEscape>(std::vector<engine::UiButton*>{question.no, back, exit});

  // The balance, the lifetime kill total and the free-coins advertisement.
  engine::UiLabel& coins = ui::fixedLabel(world, mainPage, "CoinsText", "", {0, l.coinsY}, l.coinsSize, l.coinsTextSize,
                                          l.coinsTextSizeOther);
  coins.object().add<progression::CoinsText>(&coins);
  ui::upright(coins.object(), {0, l.uprightCoinsY}, l.coinsSize);
  engine::Object& kills = ui::element(world, mainPage, "TankKiledTotal", {-l.sideX, l.sideY}, l.sideSize);
  ui::upright(kills, {-l.uprightSideX, l.uprightSideY}, l.uprightSideSize);
  auto& killsLabel = kills.add<engine::UiLabel>();
  killsLabel.color = ui::kText;
  killsLabel.wrap = true;
  kills.add<progression::TankKiledTotal>(&killsLabel, l.killsTextSize, l.killsTextSizeOther);
  engine::UiButton& freeCoins = ui::symbolButton(world, mainPage, "AdsCoins", "", {l.sideX, l.sideY}, l.sideSize, {});
  ui::upright(freeCoins.object(), {l.uprightSideX, l.uprightSideY}, l.uprightSideSize);
  engine::Object& freeCoinsCaption = *freeCoins.object().findChild("Label");
  freeCoinsCaption.add<text::Load_Text>(l.freeCoinsTextSize, l.freeCoinsTextSizeOther);
  freeCoinsCaption.get<engine::UiLabel>()->wrap = true;
  engine::UiLabel& notice = ui::fixedLabel(world, mainPage, "FreeCoinsNotice", "", {l.sideX, l.noticeY}, l.noticeSize,
                                           l.noticeTextSize, l.noticeTextSizeOther);
  notice.wrap = true;
  auto& ads = freeCoins.object().add<battle::AdsCoins>(freeCoinsCaption.get<engine::UiLabel>(), &notice);
  freeCoins.onClick.emplace_back([&ads] { ads.adsShow(); });

  // Empty until the host has a newer build of the game waiting (on both pages).
  engine::UiLabel& newVersion =
      ui::fixedLabel(world, canvas, "NewVersionNotice", "", {l.newVersionX, l.newVersionY}, l.newVersionSize,
                     l.newVersionTextSize, l.newVersionTextSizeOther, ui::kTitle);
  newVersion.wrap = true;
  ui::upright(newVersion.object(), {0, l.uprightNewVersionY}, l.uprightNewVersionSize);
  newVersion.object().add<text::NewVersionNotice>(&newVersion);

  // Left alone, the menu plays a demo battle (attract_demo.h).
  world.create("AttractMode").add<AttractMode>();
}

}  // namespace scenes
