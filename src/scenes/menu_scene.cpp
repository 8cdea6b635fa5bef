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

/// The menu's layout, reference pixels from the screen centre unless said otherwise.
struct MenuLayout {
  engine::Vec2 logoSize{900.0f, 150.0f};  // "TANK WAVES", its top edge where titles start
  int logoTextSize = 120;
  float titleTankX = 530.0f;  // the two tanks beside the logo, left and right
  engine::Vec2 titleTankSize{112.0f, 112.0f};
  float wallTile = 64.0f;  // side of one brick of the strip along the bottom edge
  engine::Vec2 buttonSize{720.0f, 108.0f};
  float firstButtonY = -160.0f;  // centre of each page's first button
  float buttonStep = 128.0f;     // from one button's centre to the next
  int buttonTextSize = 48;
  int buttonTextSizeOther = 40;
  engine::Vec2 pageSize{1920.0f, 1080.0f};  // a page covers the layout
  float coinsY = -280.0f;                   // "YOU HAVE COINS: 50", between logo and buttons
  engine::Vec2 coinsSize{900.0f, 64.0f};
  int coinsTextSize = 44;
  int coinsTextSizeOther = 38;
  float sideX = 520.0f;  // the kill total (left) and free coins (right)
  float sideY = 32.0f;
  engine::Vec2 sideSize{280.0f, 128.0f};  // fits beside the buttons on a 5:4 screen
  int killsTextSize = 36;
  int killsTextSizeOther = 30;
  int freeCoinsTextSize = 34;
  int freeCoinsTextSizeOther = 28;
  float questionY = 0.0f;  // EXIT's question, over a shade of the whole screen
  engine::Color questionShade{0, 0, 0, 170};
  float newVersionY = 441.0f;                   // the new build's line, between the last button and the wall
  engine::Vec2 newVersionSize{1300.0f, 60.0f};  // inside the narrowest (5:4) canvas
  int newVersionTextSize = 34;
  int newVersionTextSizeOther = 30;
  float noticeY = 180.0f;  // under the free-coins button: when to ask for the next advertisement
  engine::Vec2 noticeSize{300.0f, 140.0f};
  int noticeTextSize = 28;
  int noticeTextSizeOther = 24;
};

constexpr MenuLayout kLayout{};

engine::Vec2 row(int i) { return {0, kLayout.firstButtonY + kLayout.buttonStep * static_cast<float>(i)}; }

}  // namespace

void buildMenuScene(engine::World& world) {
  const MenuLayout& l = kLayout;
  engine::Object& canvas = menuScreen(world);
  auto& functions = world.create("Navigation").add<core::Functions>();

  // The logo opens the screen where every other screen's title does, a tank on either side.
  const float tankTop = kScreenFrame.titleTop + (l.logoSize.y - l.titleTankSize.y) / 2;
  for (float side : {-1.0f, 1.0f}) {
    engine::Object& tank = ui::picture(world, canvas, side < 0 ? "TitleTankLeft" : "TitleTankRight",
                                       side < 0 ? "tank.player.3" : "tank.enemy.4", {}, l.titleTankSize);
    tank.get<engine::UiRect>()->pinAt({0.5f, 0}, {side * l.titleTankX, tankTop}, l.titleTankSize);
  }
  // A wall of bricks along the bottom edge, across the whole window.
  engine::Object& wall = world.create("Wall", &canvas);
  auto& wallRect = wall.add<engine::UiRect>();
  wallRect.anchorMin = {0, 1};
  wallRect.anchorMax = {1, 1};
  wallRect.pivot = {0.5f, 1};
  wallRect.size = {0, l.wallTile};
  wall.add<BrickStrip>("tile.brick", l.wallTile);
  ui::logo(world, canvas, {}, l.logoSize, l.logoTextSize)
      .object()
      .get<engine::UiRect>()
      ->pinAt({0.5f, 0}, {0, kScreenFrame.titleTop}, l.logoSize);

  engine::Object& mainPage = ui::element(world, canvas, "MainPage", {0, 0}, l.pageSize);
  engine::Object& playPage = ui::element(world, canvas, "PlayPage", {0, 0}, l.pageSize);
  playPage.setActive(false);

  auto show = [&mainPage, &playPage](bool play) {
    mainPage.setActive(!play);
    playPage.setActive(play);
  };
  auto button = [&](engine::Object& page, const char* name, int textIndex, int i, std::function<void()> onClick) {
    return &ui::textButton(world, page, name, textIndex, row(i), l.buttonSize, std::move(onClick), l.buttonTextSize,
                           l.buttonTextSizeOther);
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
  engine::Object& kills = ui::element(world, mainPage, "TankKiledTotal", {-l.sideX, l.sideY}, l.sideSize);
  auto& killsLabel = kills.add<engine::UiLabel>();
  killsLabel.color = ui::kText;
  killsLabel.wrap = true;
  kills.add<progression::TankKiledTotal>(&killsLabel, l.killsTextSize, l.killsTextSizeOther);
  engine::UiButton& freeCoins = ui::symbolButton(world, mainPage, "AdsCoins", "", {l.sideX, l.sideY}, l.sideSize, {});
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
      ui::fixedLabel(world, canvas, "NewVersionNotice", "", {0, l.newVersionY}, l.newVersionSize, l.newVersionTextSize,
                     l.newVersionTextSizeOther, ui::kTitle);
  newVersion.object().add<text::NewVersionNotice>(&newVersion);

  // Left alone, the menu plays a demo battle (attract_demo.h).
  world.create("AttractMode").add<AttractMode>();
}

}  // namespace scenes
