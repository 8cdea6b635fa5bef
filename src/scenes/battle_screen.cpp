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
#include "engine/ui/ui_dialog.h"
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
#include "text/extra_texts.h"
#include "text/text_ids.h"

namespace scenes {

namespace {

using engine::Vec2;
using engine::Vec3;

/// Where a control stands in a region around the field: `anchor` is the point of the region (0
/// to 1 on each axis) that the same point of the control keeps `offset` reference pixels from.
struct Spot {
  Vec2 anchor;
  Vec2 offset;
  Vec2 size;
};

/// The regions around the field that the controls stand in (field_view.h), and the size each is
/// laid out for: a smaller one shrinks its contents. Sideways the columns beside the field are
/// narrowest at 5:4 (about 240 reference pixels) and 345 at 16:9; at 21:9 and wider they keep
/// within `side.maxWidth` (a little more than their design width) of the field. Upright the counters stand in a row
/// above the field and the controls under it, where the camera keeps the bands below free (BattleView).
struct BattleRegions {
  FieldRegionLayout side{{345.0f, 1080.0f}, 360.0f};
  FieldRegionLayout top{{1080.0f, 190.0f}};
  FieldRegionLayout bottom{{1080.0f, 740.0f}};
  FieldRegionLayout field{{900.0f, 940.0f}};
};

/// The camera's bands for an upright screen: the counters' row above the field (which also keeps
/// the page's corner), the controls under it. On a screen taller than the three need, the field
/// and its counters stand in the middle of what the controls leave.
struct BattleView {
  float uprightTop = 190.0f;
  float uprightBottom = 740.0f;
};

/// Every pressable control is at least 140 reference pixels each way and 24 from the next: 48 and
/// 8 logical pixels on a 667 x 375 phone, the smallest screen the layout is made for. The top
/// right corner of the screen stays free for the browser page's fullscreen button
/// (kScreenFrame.pageCorner).
struct BattleControlsLayout {
  Vec2 arrowSize{140.0f, 140.0f};
  // The pad, a cross without a middle: up over the gap between left and right, down under it.
  // Offsets of each arrow's top-left corner from the pad's; the pad is 304 x 468 (the Spot).
  Vec2 upAt{82.0f, 0.0f}, leftAt{0.0f, 164.0f}, rightAt{164.0f, 164.0f}, downAt{82.0f, 328.0f};
  Vec2 stockSize{140.0f, 140.0f};
  float stockPictureInset = 14.0f;    // the picture inside its button, each side
  Vec2 stockBadgeSize{96.0f, 48.0f};  // the "X5" in the button's lower right corner
  int stockTextSize = 36;
  const char* pauseCaption = "II";  // the two bars of a pause sign
  int pauseTextSize = 56;
  int captionTextSize = 30, captionTextSizeOther = 26;
  int numberTextSize = 48;
};

/// Sideways: the left column holds BACK and the pause switch at the top, the counters under them
/// and the pad at the bottom; the right column the coins and the score beside the page's corner
/// (on the field's side), the "USE POWERUP" caption under it (where a power-up's name shows), the
/// stock in two columns and the fire button at the bottom, where the right thumb rests.
struct BattleSideways {
  Spot back{{0, 0}, {20.0f, 20.0f}, {153.0f, 140.0f}};
  Spot pause{{0, 0}, {197.0f, 20.0f}, {140.0f, 140.0f}};
  // Four counters, a row each: the caption left, the number right.
  float counterFirstY = 184.0f, counterStepY = 96.0f;
  Spot caption{{0, 0}, {20.0f, 0}, {176.0f, 88.0f}};  // y: the row's top
  Spot number{{0, 0}, {204.0f, 0}, {117.0f, 88.0f}};
  Spot pad{{0, 1}, {20.0f, -20.0f}, {304.0f, 468.0f}};  // bottom-left corner
  Spot coin{{0, 0}, {8.0f, 24.0f}, {44.0f, 44.0f}};
  Spot coins{{0, 0}, {60.0f, 20.0f}, {87.0f, 52.0f}};
  Spot scoreCaption{{0, 0}, {8.0f, 84.0f}, {139.0f, 36.0f}};
  Spot score{{0, 0}, {8.0f, 124.0f}, {139.0f, 52.0f}};
  Spot stockCaption{{1, 0}, {-20.0f, 196.0f}, {305.0f, 56.0f}};
  // The stock: right edges of the two columns, top edges of the three rows, from the column's
  // top-right corner; helmet and timer, shovel and bomb, then the life under the timer.
  float stockRight[2] = {-184.0f, -20.0f};
  float stockTop[3] = {260.0f, 424.0f, 588.0f};
  Spot fire{{1, 1}, {-20.0f, -20.0f}, {304.0f, 304.0f}};
};

/// Upright: the counters, the coins and the score in a row above the field, left of the page's
/// corner; under the field the pad bottom-left with BACK and the pause over it, the fire button
/// bottom-right with the stock in two rows over it and the "USE POWERUP" caption over those.
struct BattleUpright {
  float counterFirstX = 20.0f, counterStepX = 141.0f;  // left edges of the six counters
  // From the bottom of the band over the field, so that the row follows the field down.
  Spot caption{{0, 1}, {0, -92.0f}, {135.0f, 82.0f}};  // x: the counter's left edge
  Spot number{{0, 1}, {0, -28.0f}, {135.0f, 60.0f}};
  Spot coin{{0, 1}, {45.5f, -110.0f}, {44.0f, 44.0f}};  // inside the fifth counter
  Spot stockCaption{{1, 1}, {-20.0f, -660.0f}, {468.0f, 56.0f}};
  Spot pad{{0, 1}, {20.0f, -20.0f}, {304.0f, 468.0f}};
  Spot back{{0, 1}, {20.0f, -512.0f}, {200.0f, 140.0f}};
  Spot pause{{0, 1}, {244.0f, -512.0f}, {140.0f, 140.0f}};
  Spot fire{{1, 1}, {-20.0f, -20.0f}, {304.0f, 304.0f}};
  // The stock: right edges from the region's right, bottom edges from its bottom.
  float stockRight[3] = {-348.0f, -184.0f, -20.0f};
  float stockBottom[2] = {-512.0f, -348.0f};  // helmet, timer, shovel over bomb and life
};

/// Over the field: the wave banner, the game-over screen with the bests panel under it, and scene
/// 8's leaderboard panel over it, from the field's centre. With all three (scene 8, three lines
/// of bests) they take 938 of the field region's 940.
struct BattleOverField {
  Vec2 bannerSize{720.0f, 150.0f};
  float bannerY = -200.0f;
  int bannerTextSize = 56, bannerTextSizeOther = 46;
  Vec2 gameOverSize{700.0f, 596.0f};
  float gameOverTop = -430.0f;                  // the game-over screen's top edge
  float gameOverTopUnderLeaderboard = -304.0f;  // the same under scene 8's leaderboard panel
  // inside the game-over screen, from its centre
  float gameOverTitleY = -247.0f;
  Vec2 gameOverTitleSize{640.0f, 70.0f};
  int gameOverTitleTextSize = 64, gameOverTitleTextSizeOther = 52;
  float scoreY = -129.0f;
  Vec2 scoreSize{640.0f, 150.0f};
  int scoreTextSize = 40, scoreTextSizeOther = 34;
  float gameOverButtonsY = 32.0f;
  float gameOverButtonsX = 157.0f;  // RESTART left and RETURN right of the middle
  Vec2 gameOverButton{290.0f, 140.0f};
  float adsButtonY = 196.0f;
  Vec2 adsButton{620.0f, 140.0f};
  // After a battle on a level code the panel grows downwards by one row for SAVE TO SLOT.
  float saveToSlotRow = 164.0f;
  Vec2 saveToSlotButton{620.0f, 140.0f};
  int buttonTextSize = 40, buttonTextSizeOther = 32;
  Vec2 leaderboardSize{700.0f, 150.0f};
  float leaderboardY = -395.0f;
  Vec2 rankSize{640.0f, 50.0f};
  float rankY = -25.0f, conectedY = 35.0f;
  engine::Color shade{0, 0, 0, 150};  // the backdrop behind the banner and the game-over screen
};

/// The battle screen's layout, reference pixels of the canvas (1920 x 1080 sideways, 1080 x 1920
/// upright).
struct BattleLayout {
  BattleRegions regions;
  BattleView view;
  BattleControlsLayout controls;
  BattleSideways sideways;
  BattleUpright upright;
  BattleOverField overField;
};

constexpr BattleLayout kLayout{};

Vec3 at(levels::CellCentre c) { return {static_cast<float>(c.x), static_cast<float>(c.y), 0}; }

/// The regions around the field, one object each (field_view.h).
struct Regions {
  engine::Object* left;
  engine::Object* right;
  engine::Object* top;
  engine::Object* bottom;
  engine::Object* field;
};

Regions addRegions(engine::World& world, engine::Object& canvas) {
  const BattleRegions& r = kLayout.regions;
  return {&addFieldRegion(world, canvas, "LeftSide", FieldSide::Left, r.side),
          &addFieldRegion(world, canvas, "RightSide", FieldSide::Right, r.side),
          &addFieldRegion(world, canvas, "TopSide", FieldSide::Top, r.top),
          &addFieldRegion(world, canvas, "BottomSide", FieldSide::Bottom, r.bottom),
          &addFieldRegion(world, canvas, "FieldArea", FieldSide::Field, r.field)};
}

/// Puts `o` at `sideways` in the region `sidewaysIn` and, on an upright screen, at `upright` in
/// `uprightIn`.
engine::Object& place(engine::Object& o, engine::Object* sidewaysIn, const Spot& sideways, engine::Object* uprightIn,
                      const Spot& upright) {
  auto* rect = o.get<engine::UiRect>();
  rect->pinIn(sidewaysIn, sideways.anchor, sideways.offset, sideways.size);
  rect->pinUpright(uprightIn, upright.anchor, upright.offset, upright.size);
  return o;
}

/// A spot moved by `by` (a row or a column of a grid).
Spot moved(Spot spot, Vec2 by) {
  spot.offset = spot.offset + by;
  return spot;
}

// An invisible parent as large as its own parent. Anchors of its children therefore still refer to
// the full canvas when the group hangs directly under it, and a whole set of controls can be
// handled through one object.
engine::Object& group(engine::World& world, engine::Object& parent, const std::string& name) {
  engine::Object& o = world.create(name, &parent);
  o.add<engine::UiRect>().fillParent();
  return o;
}

engine::Object& shade(engine::World& world, engine::Object& parent, const std::string& name) {
  engine::Object& o = group(world, parent, name);
  auto& image = o.add<engine::UiImage>();
  image.look.image = "";
  image.look.fallback = kLayout.overField.shade;
  image.raycastTarget = false;
  return o;
}

// A pad button: held while a finger is on it, also one that slid onto it; no click sound.
engine::UiButton& padButton(engine::World& world, engine::Object& parent, const std::string& name,
                            const std::string& image, Vec2 size, void (*press)(), void (*release)()) {
  engine::Object& o = ui::element(world, parent, name, {}, size);
  auto& b = o.add<engine::UiButton>();
  b.focusable = false;  // the arrow keys and Space are the keyboard's pad
  b.slideOn = true;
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

// The left edge of upright counter `i` in the row over the field.
Vec2 upColumn(std::size_t i) {
  const BattleUpright& up = kLayout.upright;
  return {up.counterFirstX + up.counterStepX * static_cast<float>(i), 0};
}

// The counters: a column down the left side, or a row over the field.
void addCounters(engine::World& world, engine::Object& parent, const Regions& r, battle::UiController& display) {
  const BattleControlsLayout& c = kLayout.controls;
  const BattleSideways& side = kLayout.sideways;
  const BattleUpright& up = kLayout.upright;
  struct Counter {
    const char* caption;
    int text;
    const char* number;
    engine::ComponentRef<engine::UiLabel>* shows;
  };
  const Counter counters[] = {
      {"WaveCaption", text::kTextWave, "Wave", &display.Wave},
      {"TanksLeftCaption", text::kTextTanksLeft, "TanksLeft", &display.TanksLeft},
      {"TanksKillsCaption", text::kTextTanksKills, "TanksKills", &display.TanksKills},
      {"LifesCaption", text::kTextLifes, "Lifes", &display.Lifes},
  };
  for (std::size_t i = 0; i < std::size(counters); ++i) {
    const Counter& k = counters[i];
    const Vec2 row{0, side.counterFirstY + side.counterStepY * static_cast<float>(i)};
    const Vec2 column = upColumn(i);
    engine::UiLabel& caption = ui::textLabel(world, parent, k.caption, k.text, {}, side.caption.size, c.captionTextSize,
                                             c.captionTextSizeOther);
    place(caption.object(), r.left, moved(side.caption, row), r.top, moved(up.caption, column));
    engine::UiLabel& number = ui::fixedLabel(world, parent, k.number, "0", {}, side.number.size, c.numberTextSize,
                                             c.numberTextSize, ui::kTitle);
    place(number.object(), r.left, moved(side.number, row), r.top, moved(up.number, column));
    *k.shows = &number;
  }
  const Vec2 coinsColumn = upColumn(std::size(counters));
  place(ui::picture(world, parent, "Coin", "ui.coin", {}, side.coin.size), r.right, side.coin, r.top,
        moved(up.coin, coinsColumn));
  engine::UiLabel& coins = ui::fixedLabel(world, parent, "CoinsText", "0", {}, side.coins.size, c.numberTextSize,
                                          c.numberTextSize, ui::kTitle);
  place(coins.object(), r.right, side.coins, r.top, moved(up.number, coinsColumn));
  display.CoinsText = &coins;
}

void addPad(engine::World& world, engine::Object& pad, const Regions& r) {
  const BattleControlsLayout& c = kLayout.controls;
  const BattleSideways& side = kLayout.sideways;
  const BattleUpright& up = kLayout.upright;
  using actors::UI_Input;
  auto& flags = pad.add<UI_Input>();
  struct Arrow {
    const char* name;
    const char* image;
    Vec2 at;
    void (*press)();
    void (*release)();
  };
  const Arrow arrows[] = {
      {"MoveUpButton", "button.up", c.upAt, [] { UI_Input::MoveUp = 1; }, [] { UI_Input::MoveUp = 0; }},
      {"MoveLeftButton", "button.left", c.leftAt, [] { UI_Input::MoveLeft = 1; }, [] { UI_Input::MoveLeft = 0; }},
      {"MoveRightButton", "button.right", c.rightAt, [] { UI_Input::MoveRight = 1; }, [] { UI_Input::MoveRight = 0; }},
      {"MoveDownButton", "button.down", c.downAt, [] { UI_Input::MoveDown = 1; }, [] { UI_Input::MoveDown = 0; }},
  };
  // An arrow's spot from the pad's bottom-left corner: its own top-left corner at `at` in the pad.
  auto arrowSpot = [&c](const Spot& padSpot, Vec2 at) {
    const Vec2 fromBottom{at.x, at.y + c.arrowSize.y - padSpot.size.y};
    return Spot{padSpot.anchor, padSpot.offset + fromBottom, c.arrowSize};
  };
  for (const Arrow& a : arrows) {
    engine::UiButton& b = padButton(world, pad, a.name, a.image, c.arrowSize, a.press, a.release);
    place(b.object(), r.left, arrowSpot(side.pad, a.at), r.bottom, arrowSpot(up.pad, a.at));
    flags.buttons.emplace_back(&b);
  }
  engine::UiButton& fire = padButton(
      world, pad, "FireButton", "button.fire", side.fire.size, [] { UI_Input::Fire = 1; }, [] { UI_Input::Fire = 0; });
  place(fire.object(), r.right, side.fire, r.bottom, up.fire);
  flags.buttons.emplace_back(&fire);
}

StockControls addStock(engine::World& world, engine::Object& parent, const Regions& r) {
  const BattleControlsLayout& c = kLayout.controls;
  const BattleSideways& side = kLayout.sideways;
  const BattleUpright& up = kLayout.upright;
  StockControls out;
  for (std::size_t i = 0; i < core::kPowerupCount; ++i) {
    const core::PowerupKind& kind = core::kPowerups[i];
    // Sideways two a row (the last under the right column); upright three, then two at the right.
    const std::size_t sideColumn = i < 4 ? i % 2 : 1, sideRow = i / 2;
    const std::size_t upColumn = i < 3 ? i : i - 2, upRow = i < 3 ? 0 : 1;
    const Spot sideways{{1, 0}, {side.stockRight[sideColumn], side.stockTop[sideRow]}, c.stockSize};
    const Spot upright{{1, 1}, {up.stockRight[upColumn], up.stockBottom[upRow]}, c.stockSize};
    engine::UiButton& b = ui::symbolButton(world, parent, std::string(kind.battleButton), "", {}, c.stockSize, {});
    place(b.object(), r.right, sideways, r.bottom, upright);
    const float inset = 2 * c.stockPictureInset;
    ui::picture(world, b.object(), "Picture", std::string(kind.picture), {},
                {c.stockSize.x - inset, c.stockSize.y - inset});
    // The stock count in the button's corner, over the picture.
    engine::UiLabel& label = ui::fixedLabel(world, b.object(), std::string(kind.battleLabel), "X0", {},
                                            c.stockBadgeSize, c.stockTextSize, c.stockTextSize);
    label.object().get<engine::UiRect>()->pinAt({1, 1}, {0, 0}, c.stockBadgeSize);
    out.buttons[i] = &b;
    out.labels[i] = &label;
  }
  return out;
}

// The score beside the coins: sideways in the right column, upright the sixth counter.
void placeScore(const BattleScoreLabels& score, const Regions& r) {
  const BattleSideways& side = kLayout.sideways;
  const BattleUpright& up = kLayout.upright;
  const Vec2 column = upColumn(5);
  place(score.caption->object(), r.right, side.scoreCaption, r.top, moved(up.caption, column));
  place(score.number->object(), r.right, side.score, r.top, moved(up.number, column));
}

// "USE POWERUP" over the stock, where a power-up's name shows (stock_names_view.h).
engine::Object& addStockCaption(engine::World& world, engine::Object& parent, const Regions& r) {
  const BattleControlsLayout& c = kLayout.controls;
  const BattleSideways& side = kLayout.sideways;
  engine::UiLabel& caption = ui::textLabel(world, parent, "UsePowerupText", text::kTextUsePowerup, {},
                                           side.stockCaption.size, c.captionTextSize, c.captionTextSizeOther);
  return place(caption.object(), r.right, side.stockCaption, r.bottom, kLayout.upright.stockCaption);
}

struct GameOverParts {
  engine::Object* screen;
  engine::Object* adsButton;
  engine::UiButton* returnButton;
};

// Over the field: `centre` from the field's centre, whatever the screen's shape.
engine::Object& overField(engine::Object& o, const Regions& r, Vec2 centre, Vec2 size) {
  o.get<engine::UiRect>()->pinIn(r.field, {0.5f, 0.5f}, centre, size);
  return o;
}

GameOverParts addGameOverScreen(engine::World& world, engine::Object& canvas, const Regions& r,
                                battle::LevelManager& lm, BattleField field, bool saveToSlot) {
  const BattleOverField& l = kLayout.overField;
  // The panel's top stays put; with the offer it grows downwards and its parts keep their places.
  // Under the leaderboard panel of scene 8 it stands lower.
  const float grown = saveToSlot ? l.saveToSlotRow : 0.0f;
  const float up = grown / 2;
  const float top = field == BattleField::Level ? l.gameOverTopUnderLeaderboard : l.gameOverTop;
  const Vec2 size{l.gameOverSize.x, l.gameOverSize.y + grown};
  engine::Object& screen =
      overField(ui::panel(world, canvas, "gameoverScreen", {}, size), r, {0, top + size.y / 2}, size);
  ui::textLabel(world, screen, "GameOverTitle", text::kTextGameOver, {0, l.gameOverTitleY - up}, l.gameOverTitleSize,
                l.gameOverTitleTextSize, l.gameOverTitleTextSizeOther, ui::kTitle);
  engine::UiLabel& score = ui::fixedLabel(world, screen, "ScoreText", "", {0, l.scoreY - up}, l.scoreSize,
                                          l.scoreTextSize, l.scoreTextSizeOther);
  score.wrap = true;
  screen.add<battle::GameOverScreen>(&score);
  screen.add<engine::UiDialog>();  // RESTART first; Tab, the arrows and Enter stay inside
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
  const BattleOverField& o = l.overField;
  levels::applyLayerRules(world.engine().physics());
  world.engine().physics().setTimeOfImpact(tuning.timeOfImpact);
  engine::Object& canvas = battleScreen(world);
  addFieldView(world, {{}, l.view.uprightTop, l.view.uprightBottom, 0, true});
  world.copy(levels::makeBorderTemplate(), {0, 0, 0}, 0);
  const Regions regions = addRegions(world, canvas);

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
  engine::Object& bannerBackdrop =
      overField(ui::element(world, canvas, "Background", {}, o.bannerSize), regions, {0, o.bannerY}, o.bannerSize);
  {
    auto& image = bannerBackdrop.add<engine::UiImage>();
    image.look.image = "";
    image.look.fallback = o.shade;
    image.raycastTarget = false;
  }
  bannerBackdrop.setActive(false);
  engine::UiLabel& banner = ui::fixedLabel(world, canvas, "WaveText", "", {}, o.bannerSize, o.bannerTextSize,
                                           o.bannerTextSizeOther, ui::kTitle);
  overField(banner.object(), regions, {0, o.bannerY}, o.bannerSize);
  display.WaveText = &banner;
  display.Background = &bannerBackdrop;

  engine::Object& game = group(world, canvas, "UI_Game");
  engine::Object& control = group(world, canvas, "UI_Control");
  auto& functions = world.create("Navigation").add<core::Functions>(core::Menu);
  battle::PauseMenu& pauseMenu = addPauseMenu(world, canvas, regions.field, lm, functions);
  engine::UiButton& back = ui::textButton(world, game, "BackButton", text::kTextBack, {}, l.sideways.back.size,
                                          [&pauseMenu] { pauseMenu.AskToLeaveBattle(); });
  place(back.object(), regions.left, l.sideways.back, regions.bottom, l.upright.back);
  addCounters(world, game, regions, display);
  const StockControls stock = addStock(world, game, regions);
  const BattleScoreLabels score = addBattleScore(world, game);
  placeScore(score, regions);
  addStockNames(world, game, &addStockCaption(world, game, regions), stock);
  if (hooks.wireStock) hooks.wireStock(world, stock);
  addPad(world, control, regions);

  // The pause switch: a button-like switch that looks pressed while the game is paused.
  const BattleControlsLayout& c = l.controls;
  engine::Object& pauseObject = ui::element(world, canvas, "PauseButton", {}, l.sideways.pause.size);
  place(pauseObject, regions.left, l.sideways.pause, regions.bottom, l.upright.pause);
  auto& pause = pauseObject.add<engine::UiToggle>();
  pause.offLook.image = "ui.button";
  pause.onLook.image = "ui.button.pressed";
  engine::UiLabel& pauseCaption =
      ui::fixedLabel(world, pauseObject, "Label", c.pauseCaption, {}, {}, c.pauseTextSize, c.pauseTextSize);
  pauseCaption.object().get<engine::UiRect>()->fillParent();
  pauseObject.add<battle::PauseToggle>(&control, &game).menu = &pauseMenu;
  pauseMenu.pauseSwitch = &pause;
  pauseMenu.switchCaption = &pauseCaption;
  pauseMenu.pauseSign = c.pauseCaption;

  // Over the field, shown at the end: scene 8's leaderboard panel and backdrop, the game-over
  // screen. Escape presses RETURN while the game-over screen is up.
  if (field == BattleField::Level) {
    engine::Object& backdrop = shade(world, canvas, "Background");
    backdrop.setActive(false);
    lm.Background = &backdrop;
    engine::Object& board = overField(ui::panel(world, canvas, "Leaderboard", {}, o.leaderboardSize), regions,
                                      {0, o.leaderboardY}, o.leaderboardSize);
    engine::Object& rankArea = group(world, board, "TextRankScore");
    engine::UiLabel& rank = ui::fixedLabel(world, rankArea, "RankText", "", {0, o.rankY}, o.rankSize, o.scoreTextSize,
                                           o.scoreTextSizeOther);
    engine::UiLabel& conected = ui::fixedLabel(world, board, "Conected", "", {0, o.conectedY}, o.rankSize,
                                               o.scoreTextSize, o.scoreTextSizeOther);
    lm.Conected = &conected;
    board.add<online::UI_leaderboard>(&rankArea, &rank, &conected);
    board.setActive(false);
    lm.Leaderboard = &board;
  }
  const bool onCode = field == BattleField::Custom && levels::LoadBoard::LevelFromCode.has_value();
  const GameOverParts over = addGameOverScreen(world, canvas, regions, lm, field, onCode);
  over.screen->setActive(false);
  lm.gameoverScreen = over.screen;
  lm.gameoverButonAds = over.adsButton;
  world.create("EscapeKey").add<core::BackOnEscape>(over.returnButton);
}

}  // namespace scenes
