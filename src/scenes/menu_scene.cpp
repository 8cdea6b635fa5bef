#include "scenes/menu_scene.h"

#include "core/back_on_escape.h"
#include "core/functions.h"
#include "engine/engine.h"
#include "engine/ui_button.h"
#include "scenes/common_objects.h"
#include "scenes/ui_builder.h"

namespace scenes {

namespace {

// Layout, in reference pixels from the screen centre.
constexpr float kTitleY = -370;
constexpr float kTitleTankX = 530;
constexpr engine::Vec2 kTitleTankSize{112, 112};
constexpr float kWallTile = 64;
constexpr int kWallTiles = 40;
constexpr engine::Vec2 kButtonSize{720, 108};
constexpr float kFirstButtonY = -160;
constexpr float kButtonStep = 128;
constexpr int kButtonTextSize = 48;
constexpr int kButtonTextSizeCyrillic = 40;

// Text indices of the captions.
constexpr int kPlayGames = 2, kUpgradeTank = 4, kBuyPowerup = 5, kOptions = 6, kExit = 1;
constexpr int kClassicLevels = 17, kNewLevels = 18, kRandomLevel = 19, kCustomLevel = 20, kBack = 9;

engine::Vec2 row(int i) { return {0, kFirstButtonY + kButtonStep * static_cast<float>(i)}; }

}  // namespace

void buildMenuScene(engine::World& world) {
  engine::Object& canvas = menuScreen(world);
  auto& functions = world.create("Navigation").add<core::Functions>();

  ui::picture(world, canvas, "TitleTankLeft", "tank.player.3", {-kTitleTankX, kTitleY}, kTitleTankSize);
  ui::picture(world, canvas, "TitleTankRight", "tank.enemy.4", {kTitleTankX, kTitleY}, kTitleTankSize);
  // A wall of bricks along the bottom edge, as wide as the widest screen.
  engine::Object& wall = ui::element(world, canvas, "Wall", {0, 540 - kWallTile / 2}, {kWallTile * kWallTiles, kWallTile});
  for (int i = 0; i < kWallTiles; ++i)
    ui::picture(world, wall, "Brick", "tile.brick", {kWallTile * (static_cast<float>(i) - (kWallTiles - 1) / 2.0f), 0},
                {kWallTile, kWallTile});
  ui::logo(world, canvas, {0, kTitleY}, {900, 150}, 120);

  engine::Object& mainPage = ui::element(world, canvas, "MainPage", {0, 0}, {1920, 1080});
  engine::Object& playPage = ui::element(world, canvas, "PlayPage", {0, 0}, {1920, 1080});
  playPage.setActive(false);
  auto& escape = world.create("EscapeKey").add<core::BackOnEscape>(nullptr);

  auto show = [&mainPage, &playPage, &escape](bool play, engine::UiButton* back) {
    mainPage.setActive(!play);
    playPage.setActive(play);
    escape.setTarget(back);
  };
  auto button = [&](engine::Object& page, const char* name, int textIndex, int i, std::function<void()> onClick) {
    return &ui::textButton(world, page, name, textIndex, row(i), kButtonSize, std::move(onClick), kButtonTextSize,
                           kButtonTextSizeCyrillic);
  };

  button(playPage, "ClassicLevelsButton", kClassicLevels, 0, [&functions] { functions.LoadClassicLevels(); });
  button(playPage, "NewLevelsButton", kNewLevels, 1, [&functions] { functions.LoadNewLevels(); });
  button(playPage, "RandomLevelButton", kRandomLevel, 2, [&functions] { functions.LoadRandomLevel(); });
  button(playPage, "CustomLevelButton", kCustomLevel, 3, [&functions] { functions.LoadCustomLevels(); });
  engine::UiButton* back = button(playPage, "BackButton", kBack, 4, [show] { show(false, nullptr); });

  button(mainPage, "PlayGamesButton", kPlayGames, 0, [show, back] { show(true, back); });
  button(mainPage, "UpgradeTankButton", kUpgradeTank, 1, [&functions] { functions.LoadTankUpgrade(); });
  button(mainPage, "BuyPowerupButton", kBuyPowerup, 2, [&functions] { functions.LoadPowerups(); });
  button(mainPage, "OptionsButton", kOptions, 3, [&functions] { functions.LoadOptions(); });
  engine::Engine& engine = world.engine();
  button(mainPage, "ExitButton", kExit, 4, [&engine] { engine.requestQuit(); });
}

}  // namespace scenes
