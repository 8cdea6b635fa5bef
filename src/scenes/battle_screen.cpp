#include "scenes/battle_screen.h"

#include <string>
#include <vector>

#include "actors/ui_input.h"
#include "battle/enemy_spawner.h"
#include "battle/game_over_screen.h"
#include "battle/level_manager.h"
#include "battle/pause_menu.h"
#include "battle/pause_toggle.h"
#include "battle/sound_handler.h"
#include "battle/ui_controller.h"
#include "battle/wave_controller.h"
#include "core/back_on_escape.h"
#include "core/functions.h"
#include "core/scene_numbers.h"
#include "editor/ui_save_code_level.h"
#include "engine/engine.h"
#include "engine/platform/sound_player.h"
#include "engine/platform/sprite_renderer.h"
#include "engine/ui/ui_button.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_label.h"
#include "engine/ui/ui_rect.h"
#include "engine/ui/ui_toggle.h"
#include "engine/world/object.h"
#include "engine/world/physics_components.h"
#include "engine/world/world.h"
#include "levels/board_manager.h"
#include "levels/floor_tiles.h"
#include "levels/level_grid.h"
#include "levels/load_board.h"
#include "levels/load_board_from_code.h"
#include "levels/physics_layers.h"
#include "levels/tile_code.h"
#include "levels/tile_templates.h"
#include "online/ui_leaderboard.h"
#include "scenes/battle_places.h"
#include "scenes/battle_score_view.h"
#include "scenes/common_objects.h"
#include "scenes/extra_text_widgets.h"
#include "scenes/field_view.h"
#include "scenes/game_over_bests_view.h"
#include "scenes/pause_menu_view.h"
#include "scenes/stock_names_view.h"
#include "scenes/tile_looks.h"
#include "scenes/ui_builder.h"
#include "settings/canvas_auto_scaler.h"
#include "text/extra_texts.h"
#include "text/text_ids.h"

namespace scenes {

namespace {

using engine::Vec2;
using engine::Vec3;

/// The battle screen's layout, reference pixels of the 1920 x 1080 canvas. The counters stand
/// in a column down the left edge with the driving pad under them; the pause switch, the stock
/// buttons and the fire button down the right edge. Both columns fit beside the field on a 5:4
/// screen, whose side columns are the narrowest (about 240 reference pixels). Side controls are
/// placed by their outer edge and their vertical centre, from the middle of the screen's height.
/// The wave banner, the game-over screen and the leaderboard panel stand over the field.
struct BattleLayout {
  // left column
  float leftInset = 14.0f;
  float columnWidth = 210.0f;
  Vec2 backSize{210.0f, 80.0f};
  float backY = -484.0f;
  Vec2 captionSize{210.0f, 44.0f};      // one-line captions ("WAVE", "LIFES")
  Vec2 captionTwoLines{210.0f, 80.0f};  // "TANKS\nLEFT", "TANKS\nKILLS"
  Vec2 numberSize{210.0f, 50.0f};
  int captionTextSize = 34, captionTextSizeOther = 28;
  int numberTextSize = 44;
  float waveY = -404.0f, waveNumberY = -356.0f;
  float leftY = -284.0f, leftNumberY = -218.0f;
  float killsY = -152.0f, killsNumberY = -86.0f;
  float lifesY = -30.0f, lifesNumberY = 18.0f;
  Vec2 coinSize{44.0f, 44.0f};
  float coinsY = 80.0f;
  Vec2 padButton{64.0f, 64.0f};
  float padStep = 72.0f;  // from the pad's middle to each arrow
  float padY = 300.0f;    // the pad's middle
  // right column
  float rightInset = 14.0f;
  Vec2 pauseSize{96.0f, 96.0f};
  float pauseY = -470.0f;
  const char* pauseCaption = "II";  // the two bars of a pause sign
  int pauseTextSize = 48;
  Vec2 useCaptionSize{210.0f, 80.0f};  // "USE\nPOWERUP"
  float useCaptionY = -372.0f;
  Vec2 stockButton{84.0f, 84.0f};
  float stockPictureInset = 12.0f;
  Vec2 stockLabel{110.0f, 60.0f};
  float stockLabelGap = 10.0f;
  float stockFirstY = -270.0f, stockStepY = 96.0f;
  int stockTextSize = 40;
  Vec2 fireSize{150.0f, 150.0f};
  float fireY = 380.0f;
  // over the field
  Vec2 bannerSize{720.0f, 150.0f};
  float bannerY = -200.0f;
  int bannerTextSize = 56, bannerTextSizeOther = 46;
  Vec2 gameOverSize{700.0f, 560.0f};
  float gameOverY = 60.0f;
  float gameOverTitleY = -200.0f;
  Vec2 gameOverTitleSize{640.0f, 90.0f};
  int gameOverTitleTextSize = 80, gameOverTitleTextSizeOther = 64;
  float scoreY = -60.0f;
  Vec2 scoreSize{640.0f, 160.0f};
  int scoreTextSize = 40, scoreTextSizeOther = 34;
  float gameOverButtonsY = 90.0f;
  float gameOverButtonsX = 160.0f;  // RESTART left and RETURN right of the middle
  Vec2 gameOverButton{300.0f, 90.0f};
  float adsButtonY = 200.0f;
  Vec2 adsButton{620.0f, 90.0f};
  // After a battle on a level code the panel grows downwards by one row for SAVE TO SLOT.
  float saveToSlotRow = 110.0f;
  Vec2 saveToSlotButton{620.0f, 90.0f};
  int buttonTextSize = 40, buttonTextSizeOther = 32;
  Vec2 leaderboardSize{700.0f, 180.0f};
  float leaderboardY = -340.0f;
  Vec2 rankSize{640.0f, 60.0f};
  float rankY = -30.0f, conectedY = 40.0f;
  engine::Color shade{0, 0, 0, 150};  // the backdrop behind the banner and the game-over screen
};

constexpr BattleLayout kLayout{};

Vec3 at(levels::CellCentre c) { return {static_cast<float>(c.x), static_cast<float>(c.y), 0}; }

engine::Object& pin(engine::Object& o, Vec2 anchor, Vec2 offset, Vec2 size) {
  o.get<engine::UiRect>()->pinAt(anchor, offset, size);
  return o;
}
// The two side columns: `y` is the control's vertical centre from the middle of the screen.
engine::Object& left(engine::Object& o, float x, float y, Vec2 size) { return pin(o, {0, 0.5f}, {x, y}, size); }
engine::Object& right(engine::Object& o, float x, float y, Vec2 size) { return pin(o, {1, 0.5f}, {-x, y}, size); }

engine::Object& group(engine::World& world, engine::Object& parent, const std::string& name) {
  engine::Object& o = world.create(name, &parent);
  o.add<engine::UiRect>().fillParent();
  return o;
}

engine::Object& shade(engine::World& world, engine::Object& parent, const std::string& name) {
  engine::Object& o = group(world, parent, name);
  auto& image = o.add<engine::UiImage>();
  image.look.image = "";
  image.look.fallback = kLayout.shade;
  image.raycastTarget = false;
  return o;
}

// A pad button: its press sets a flag and its release clears it; no click sound.
engine::UiButton& padButton(engine::World& world, engine::Object& parent, const std::string& name,
                            const std::string& image, Vec2 size, void (*press)(), void (*release)()) {
  engine::Object& o = ui::element(world, parent, name, {}, size);
  auto& b = o.add<engine::UiButton>();
  b.focusable = false;  // the arrow keys and Space are the keyboard's pad
  b.normalLook.image = b.pressedLook.image = b.disabledLook.image = image;
  b.onPress.emplace_back(press);
  b.onRelease.emplace_back(release);
  return b;
}

engine::TemplateRef makeSpawnerTemplate(const BattleTemplates& templates, const BattleTuning& t) {
  return engine::makeTemplate("EnemySpawner", [enemy = templates.enemy, t](engine::Object& o) {
    auto& sprite = o.add<engine::SpriteRenderer>("spawner");
    sprite.order = 5;
    auto& spawner = o.add<battle::EnemySpawner>();
    spawner.enemy = enemy;
    spawner.kinds = t.enemyKinds;
    spawner.timeToSpawn = t.timeToSpawn;
  });
}

struct Base {
  engine::Object* eagle;
  engine::Object* deadEagle;
};

Base addBase(engine::World& world) {
  engine::Object& eagle = world.create("eagle");
  eagle.setPosition(at(kPlaces.base));
  eagle.setTag("Finish");
  eagle.setLayer(levels::kLayerBase);
  eagle.add<engine::RigidBody>(engine::RigidBody::Settings{engine::RigidBody::Kind::Static});
  eagle.add<engine::BoxCollider>(Vec2{levels::kCellSize, levels::kCellSize});
  eagle.add<engine::SpriteRenderer>("base");
  engine::Object& dead = world.create("deadEagle");
  dead.setPosition(at(kPlaces.base));
  dead.add<engine::SpriteRenderer>("base.destroyed").visible = false;
  return {&eagle, &dead};
}

void addSoundChannels(engine::World& world) {
  engine::Object& root = world.create("SoundHandler");
  auto player = [&](const char* name, const char* clip, bool loop = false) {
    return engine::ComponentRef<engine::SoundPlayer>(&world.create(name, &root).add<engine::SoundPlayer>(clip, loop));
  };
  auto& h = root.add<battle::SoundHandler>();
  h.borderHitSound = player("borderHit", "borderHit");
  h.enemyBangSound = player("enemyBang", "enemyBang");
  h.lifeSound = player("life", "life");
  h.pauseSound = player("pause", "pause");
  h.playerBangSound = player("playerBang", "playerBang");
  h.powerupSound = player("powerup", "powerup");
  h.shotSound = player("shot", "shot");
  h.starSound = player("star", "star");
  h.typeFourHitSound = player("typeFourHit", "typeFourHit");
  h.wallHitSound = player("wallHit", "wallHit");
  h.moveSound = player("move", "move", true);
  h.stopSound = player("stop", "stop", true);
  h.MusicSound = player("Music", "music.battle", true);
  h.enemyShotSound = player("enemyShot", "enemyShot");
  h.waveCompleteSound = player("waveComplete", "waveComplete");
  h.gameOverSound = player("gameOver", "gameOver");
}

// The counters down the left edge: a caption over each number.
void addCounters(engine::World& world, engine::Object& parent, battle::UiController& display) {
  const BattleLayout& l = kLayout;
  auto caption = [&](const char* name, int textIndex, float y, Vec2 size) {
    left(ui::textLabel(world, parent, name, textIndex, {}, size, l.captionTextSize, l.captionTextSizeOther).object(),
         l.leftInset, y, size);
  };
  auto number = [&](const char* name, float y) {
    engine::UiLabel& label =
        ui::fixedLabel(world, parent, name, "0", {}, l.numberSize, l.numberTextSize, l.numberTextSize, ui::kTitle);
    left(label.object(), l.leftInset, y, l.numberSize);
    return engine::ComponentRef<engine::UiLabel>(&label);
  };
  caption("WaveCaption", text::kTextWave, l.waveY, l.captionSize);
  display.Wave = number("Wave", l.waveNumberY);
  caption("TanksLeftCaption", text::kTextTanksLeft, l.leftY, l.captionTwoLines);
  display.TanksLeft = number("TanksLeft", l.leftNumberY);
  caption("TanksKillsCaption", text::kTextTanksKills, l.killsY, l.captionTwoLines);
  display.TanksKills = number("TanksKills", l.killsNumberY);
  caption("LifesCaption", text::kTextLifes, l.lifesY, l.captionSize);
  display.Lifes = number("Lifes", l.lifesNumberY);
  left(ui::picture(world, parent, "Coin", "ui.coin", {}, l.coinSize), l.leftInset, l.coinsY, l.coinSize);
  const Vec2 coinsSize{l.columnWidth - l.coinSize.x, l.numberSize.y};
  engine::UiLabel& coins =
      ui::fixedLabel(world, parent, "CoinsText", "0", {}, coinsSize, l.numberTextSize, l.numberTextSize, ui::kTitle);
  left(coins.object(), l.leftInset + l.coinSize.x, l.coinsY, coinsSize);
  display.CoinsText = &coins;
}

void addPad(engine::World& world, engine::Object& pad) {
  const BattleLayout& l = kLayout;
  using actors::UI_Input;
  pad.add<UI_Input>();
  const float middleX = l.leftInset + l.columnWidth / 2 - l.padButton.x / 2;
  struct Arrow {
    const char* name;
    const char* image;
    Vec2 step;
    void (*press)();
    void (*release)();
  };
  const Arrow arrows[] = {
      {"MoveUpButton", "button.up", {0, -1}, [] { UI_Input::MoveUp = 1; }, [] { UI_Input::MoveUp = 0; }},
      {"MoveLeftButton", "button.left", {-1, 0}, [] { UI_Input::MoveLeft = 1; }, [] { UI_Input::MoveLeft = 0; }},
      {"MoveRightButton", "button.right", {1, 0}, [] { UI_Input::MoveRight = 1; }, [] { UI_Input::MoveRight = 0; }},
      {"MoveDownButton", "button.down", {0, 1}, [] { UI_Input::MoveDown = 1; }, [] { UI_Input::MoveDown = 0; }},
  };
  for (const Arrow& a : arrows) {
    engine::UiButton& b = padButton(world, pad, a.name, a.image, l.padButton, a.press, a.release);
    left(b.object(), middleX + a.step.x * l.padStep, l.padY + a.step.y * l.padStep, l.padButton);
  }
  engine::UiButton& fire = padButton(
      world, pad, "FireButton", "button.fire", l.fireSize, [] { UI_Input::Fire = 1; }, [] { UI_Input::Fire = 0; });
  right(fire.object(), l.rightInset, l.fireY, l.fireSize);
}

StockControls addStock(engine::World& world, engine::Object& parent) {
  const BattleLayout& l = kLayout;
  right(ui::textLabel(world, parent, "UsePowerupText", text::kTextUsePowerup, {}, l.useCaptionSize, l.captionTextSize,
                      l.captionTextSizeOther)
            .object(),
        l.rightInset, l.useCaptionY, l.useCaptionSize);
  StockControls out;
  for (std::size_t i = 0; i < core::kPowerupCount; ++i) {
    const core::PowerupKind& kind = core::kPowerups[i];
    const float y = l.stockFirstY + static_cast<float>(i) * l.stockStepY;
    engine::UiButton& b = ui::symbolButton(world, parent, std::string(kind.battleButton), "", {}, l.stockButton, {});
    right(b.object(), l.rightInset, y, l.stockButton);
    const float inset = 2 * l.stockPictureInset;
    ui::picture(world, b.object(), "Picture", std::string(kind.picture), {},
                {l.stockButton.x - inset, l.stockButton.y - inset});
    engine::UiLabel& label = ui::fixedLabel(world, parent, std::string(kind.battleLabel), "X0", {}, l.stockLabel,
                                            l.stockTextSize, l.stockTextSize);
    right(label.object(), l.rightInset + l.stockButton.x + l.stockLabelGap, y, l.stockLabel);
    out.buttons[i] = &b;
    out.labels[i] = &label;
  }
  return out;
}

struct GameOverParts {
  engine::Object* screen;
  engine::Object* adsButton;
  engine::UiButton* returnButton;
};

GameOverParts addGameOverScreen(engine::World& world, engine::Object& canvas, battle::LevelManager& lm,
                                BattleField field, bool saveToSlot) {
  const BattleLayout& l = kLayout;
  // With the offer the panel's top stays put and its parts keep their places on the screen.
  const float grown = saveToSlot ? l.saveToSlotRow : 0.0f;
  const float up = grown / 2;
  engine::Object& screen =
      ui::panel(world, canvas, "gameoverScreen", {0, l.gameOverY + up}, {l.gameOverSize.x, l.gameOverSize.y + grown});
  ui::textLabel(world, screen, "GameOverTitle", text::kTextGameOver, {0, l.gameOverTitleY - up}, l.gameOverTitleSize,
                l.gameOverTitleTextSize, l.gameOverTitleTextSizeOther, ui::kTitle);
  engine::UiLabel& score = ui::fixedLabel(world, screen, "ScoreText", "", {0, l.scoreY - up}, l.scoreSize,
                                          l.scoreTextSize, l.scoreTextSizeOther);
  score.wrap = true;
  screen.add<battle::GameOverScreen>(&score);
  addGameOverBests(world, screen, field == BattleField::Level);
  ui::textButton(
      world, screen, "RestartButton", text::kTextRestart, {-l.gameOverButtonsX, l.gameOverButtonsY - up},
      l.gameOverButton, [&lm] { lm.RestartLevel(); }, l.buttonTextSize, l.buttonTextSizeOther);
  auto& functions = screen.add<core::Functions>(core::Menu);
  engine::UiButton& back = ui::textButton(
      world, screen, "ReturnButton", text::kTextReturn, {l.gameOverButtonsX, l.gameOverButtonsY - up}, l.gameOverButton,
      [&functions] { functions.LoadLevelsINT(); }, l.buttonTextSize, l.buttonTextSizeOther);
  engine::UiButton& ads = ui::textButton(
      world, screen, "gameoverButonAds", text::kTextGetBonusLife, {0, l.adsButtonY - up}, l.adsButton,
      [&lm] { lm.adsShow(); }, l.buttonTextSize, l.buttonTextSizeOther);
  if (saveToSlot) {
    auto& offer = screen.add<levels::Ui_SaveCodeLevel>();
    ui::extraTextButton(
        world, screen, "SaveToSlotButton", text::kExtraTextSaveToSlot, {0, l.adsButtonY + l.saveToSlotRow - up},
        l.saveToSlotButton, [&offer] { offer.SaveToSlot(); }, l.buttonTextSize, l.buttonTextSizeOther);
  }
  return {&screen, &ads.object(), &back};
}

}  // namespace

void buildBattleScreen(engine::World& world, BattleField field, const BattleTemplates& templates,
                       const BattleHooks& hooks, const BattleTuning& tuning) {
  const BattleLayout& l = kLayout;
  levels::applyLayerRules(world.engine().physics());
  world.engine().physics().setTimeOfImpact(tuning.timeOfImpact);
  engine::Object& canvas = battleScreen(world);
  addFieldView(world);
  world.copy(levels::makeBorderTemplate(), {0, 0, 0}, 0);

  const levels::TileLook look = tileLook();
  engine::Object& builder = world.create("BoardBuilder");
  switch (field) {
    case BattleField::Random:
      builder.add<levels::BoardManager>(levels::randomFloorTiles(levels::makeTileTemplates(look)),
                                        levels::randomFloorCodes());
      break;
    case BattleField::Level: builder.add<levels::LoadBoardFromCode>(levels::makeTileTemplates(look)); break;
    case BattleField::Custom: builder.add<levels::LoadBoard>(levels::makeTileTemplates(look)); break;
  }

  const Base base = addBase(world);
  addSoundChannels(world);

  // The battle controller and its settings.
  engine::Object& lmObject = world.create("LevelManager");
  auto& lm = lmObject.add<battle::LevelManager>();
  for (levels::CellCentre c : kPlaces.walls) lm.wallPosition.push_back({at(c), 0});
  lm.playerResp = {at(kPlaces.playerStart), 0};
  for (levels::CellCentre c : kPlaces.entries) lm.enemyResps.push_back({at(c), 0});
  lm.brick = levels::makeTileTemplate(levels::kBrick, look);
  lm.metal = levels::makeTileTemplate(levels::kMetal, look);
  lm.player = templates.player;
  lm.enemy = makeSpawnerTemplate(templates, tuning);
  lm.splash = templates.splash;
  lm.powerups = templates.powerups;
  lm.eagle = base.eagle;
  lm.deadEagle = base.deadEagle;
  lm.enemyShotChance = tuning.enemyShotChance;
  lm.enemyMoveSpeed = tuning.enemyMoveSpeed;
  lm.step = tuning.step;
  lm.gameoverTime = tuning.gameoverTime;
  lm.spawnDelay = tuning.spawnDelay;
  lm.defTime = tuning.defTime;
  world.create("WaveController").add<battle::WaveController>();

  // The screen: the wave banner over the field, the counters, the pad, the stock.
  auto& display = world.create("UiController").add<battle::UiController>();
  engine::Object& bannerBackdrop = ui::element(world, canvas, "Background", {0, l.bannerY}, l.bannerSize);
  {
    auto& image = bannerBackdrop.add<engine::UiImage>();
    image.look.image = "";
    image.look.fallback = l.shade;
    image.raycastTarget = false;
  }
  bannerBackdrop.setActive(false);
  engine::UiLabel& banner = ui::fixedLabel(world, canvas, "WaveText", "", {0, l.bannerY}, l.bannerSize,
                                           l.bannerTextSize, l.bannerTextSizeOther, ui::kTitle);
  display.WaveText = &banner;
  display.Background = &bannerBackdrop;

  engine::Object& game = group(world, canvas, "UI_Game");
  engine::Object& control = group(world, canvas, "UI_Control");
  auto& functions = world.create("Navigation").add<core::Functions>(core::Menu);
  battle::PauseMenu& pauseMenu = addPauseMenu(world, canvas, lm, functions);
  engine::UiButton& back = ui::textButton(world, game, "BackButton", text::kTextBack, {}, l.backSize,
                                          [&pauseMenu] { pauseMenu.AskToLeaveBattle(); });
  left(back.object(), l.leftInset, l.backY, l.backSize);
  addCounters(world, game, display);
  const StockControls stock = addStock(world, game);
  addBattleScore(world, game);
  addStockNames(world, game, game.findChild("UsePowerupText"), stock);
  if (hooks.wireStock) hooks.wireStock(world, stock);
  addPad(world, control);

  // The pause switch: a button-like switch that looks pressed while the game is paused.
  engine::Object& pauseObject = ui::element(world, canvas, "PauseButton", {}, l.pauseSize);
  right(pauseObject, l.rightInset, l.pauseY, l.pauseSize);
  auto& pause = pauseObject.add<engine::UiToggle>();
  pause.offLook.image = "ui.button";
  pause.onLook.image = "ui.button.pressed";
  engine::UiLabel& pauseCaption =
      ui::fixedLabel(world, pauseObject, "Label", l.pauseCaption, {}, l.pauseSize, l.pauseTextSize, l.pauseTextSize);
  pauseObject.add<battle::PauseToggle>(&control, &game).menu = &pauseMenu;
  pauseMenu.pauseSwitch = &pause;
  pauseMenu.switchCaption = &pauseCaption;
  pauseMenu.pauseSign = l.pauseCaption;

  // Over the field, shown at the end: scene 8's leaderboard panel and backdrop, the game-over
  // screen. Escape presses RETURN while the game-over screen is up.
  if (field == BattleField::Level) {
    engine::Object& backdrop = shade(world, canvas, "Background");
    backdrop.setActive(false);
    lm.Background = &backdrop;
    engine::Object& board = ui::panel(world, canvas, "Leaderboard", {0, l.leaderboardY}, l.leaderboardSize);
    engine::Object& rankArea = group(world, board, "TextRankScore");
    engine::UiLabel& rank = ui::fixedLabel(world, rankArea, "RankText", "", {0, l.rankY}, l.rankSize, l.scoreTextSize,
                                           l.scoreTextSizeOther);
    engine::UiLabel& conected = ui::fixedLabel(world, board, "Conected", "", {0, l.conectedY}, l.rankSize,
                                               l.scoreTextSize, l.scoreTextSizeOther);
    lm.Conected = &conected;
    board.add<online::UI_leaderboard>(&rankArea, &rank, &conected);
    board.setActive(false);
    lm.Leaderboard = &board;
  }
  const bool onCode = field == BattleField::Custom && levels::LoadBoard::LevelFromCode.has_value();
  const GameOverParts over = addGameOverScreen(world, canvas, lm, field, onCode);
  over.screen->setActive(false);
  lm.gameoverScreen = over.screen;
  lm.gameoverButonAds = over.adsButton;
  world.create("EscapeKey").add<core::BackOnEscape>(over.returnButton);

  // On screens wider than the layout the side controls shrink towards their corners.
  std::vector<engine::ObjectRef> side;
  for (engine::Object* g : {&game, &control})
    for (engine::Object* child : g->children()) side.emplace_back(child);
  side.emplace_back(&pause.object());
  canvas.add<settings::CanvasAutoScaler>(std::move(side));
}

}  // namespace scenes
