// Pickups on the field, the five stock operations and the stock buttons, through the real
// engine with a fake battle controller.
#include <gtest/gtest.h>

#include <functional>

#include "actor_rig.h"
#include "actors/chek_active_powerup_button.h"
#include "actors/powerup.h"
#include "actors/ui_input.h"
#include "actors/use_powerup.h"
#include "engine/engine.h"
#include "engine/platform/sprite_renderer.h"

using actors::EnemyController;
using actors::PlayerController;
using actors::UsePowerup;
using actors::testing::Rig;
using engine::Vec2;
using state::LevelManager;
using state::SoundHandler;

namespace {

// A pickup of `kind` dropped onto the player's tank at the origin.
void pickUp(Rig& r, int kind) {
  // The kind is the index into the templates; the tests here use 0 to 6.
  r.world().copy(r.templates.powerups.at(kind), {0, 0, 0}, 0);
  // A few frames, so that physics can find the overlap and the taken pickup is gone before the
  // caller counts.
  r.step(3);
}

}  // namespace

// Each case runs in a field with one bonus tank of type 1 and one armoured tank of type 4. The
// check looks at the effect of its kind; score, removal and sound are tested alike for all kinds.
TEST(Pickup, EachKindTakesEffectScoresAndGoes) {
  struct Case {
    int kind;
    int starsBefore;
    std::function<void(Rig&, PlayerController&)> check;
    const SoundHandler::Channel* sound;
  } cases[] = {
      // clang-format off
      {0, 0, [](Rig& r, PlayerController& t) { EXPECT_GT(t.invincibilityCounter, r.tuning.invincibilityTime - 0.1f); },
       &SoundHandler::star},
      {1, 0, [](Rig& r, PlayerController&) {
         for (auto* e : r.world().findComponents<EnemyController>()) EXPECT_GT(e->paralyseCounter, 7.0f);
       }, &SoundHandler::star},
      {2, 0, [](Rig& r, PlayerController&) { EXPECT_EQ(r.battle->defenceCalls, 1); }, &SoundHandler::star},
      {3, 0, [](Rig&, PlayerController& t) { EXPECT_EQ(t.stars, 1); }, &SoundHandler::star},
      {3, 3, [](Rig&, PlayerController& t) { EXPECT_EQ(t.stars, 3); }, &SoundHandler::star},
      {4, 0, [](Rig& r, PlayerController&) {
         EXPECT_EQ(r.world().countComponents<EnemyController>(), 0);
         EXPECT_EQ(LevelManager::TanksKills, 2);
         EXPECT_EQ(r.battle->spawnPowerupCalls, 0) << "a bomb is no hit: the bonus tank drops nothing";
       }, &SoundHandler::enemyBang},
      {5, 0, [](Rig&, PlayerController&) { EXPECT_EQ(LevelManager::lifes, 1); }, &SoundHandler::life},
      {6, 0, [](Rig&, PlayerController& t) { EXPECT_EQ(t.stars, 3); }, &SoundHandler::star},
      // clang-format on
  };
  for (const Case& c : cases) {
    Rig r;
    // The count is static, so it is set here: the life pickup must then bring it to exactly 1.
    LevelManager::lifes = 0;
    PlayerController& tank = r.player({0, 0}, c.starsBefore);
    r.enemy({-10, 10}, 1, true);
    r.enemy({10, 10}, 4);  // armoured, with all its hits left
    // A new tank starts out invincible. After this second its counter is well below the full time,
    // so the check for kind 0, within 0.1 of full, passes only if the pickup filled it again; the
    // three frames in pickUp cost about 0.05.
    r.step(60);
    // Quiet first, so that a channel heard later was started by the pickup.
    Rig::silence();
    // A pickup is worth 500 by itself; the bomb adds the tanks it destroys, 1000 in all.
    const float bombScore = c.kind == 4 ? 500 : 0;  // the two tanks: 100 + 400
    pickUp(r, c.kind);
    c.check(r, tank);
    EXPECT_EQ(LevelManager::score, 500 + bombScore) << "kind " << c.kind;
    EXPECT_EQ(r.count("Powerup"), 0) << "kind " << c.kind;
    EXPECT_TRUE(Rig::playing(*c.sound)) << "kind " << c.kind;
  }
}

TEST(Pickup, EnemyTanksAndBulletsPassOverIt) {
  Rig r;
  r.battle->moveSpeed = 2;
  EnemyController& tank = r.enemy({0, 6}, 1, false, 180);
  // No random turns: the tank has to keep straight down to cross the pickup at the origin.
  tank.turnChance = 0;
  r.world().copy(r.templates.powerups.at(3), {0, 0, 0}, 0);
  r.world().copy(tank.bulletSlow, {0, 3, 0}, 180);
  // Five seconds at about 2 units a second is some ten units, enough to go from y = 6 past the
  // origin.
  r.step(300);
  EXPECT_EQ(r.count("Powerup"), 1);
  EXPECT_EQ(LevelManager::score, 0);
}

TEST(Pickup, ThreeStarsMakeTheTankFireHeavyBullets) {
  Rig r;
  PlayerController& tank = r.player({0, 0});
  r.step();
  // Kind 6 gives all three stars at once.
  pickUp(r, 6);
  // Centred on x = 0, the tile would have its seam in the bullet's way. Half a unit aside, the
  // bullet meets a single piece, and three are left.
  r.tile(levels::kMetal, {0.5f, 4});
  actors::UI_Input::Fire = 1;
  r.step();
  // Fire is held for one frame only: the flag fires on every frame, and with three stars a second
  // bullet could break another piece.
  actors::UI_Input::Fire = 0;
  r.step(30);
  EXPECT_EQ(tank.stars, 3);
  EXPECT_EQ(r.count("MetalPiece"), 3);
}

TEST(Pickup, BlinksEveryGlimpseStep) {
  Rig r;
  engine::Object& pickup = r.world().copy(r.templates.powerups.at(0), {5, 5, 0}, 0);
  auto* sprite = pickup.get<engine::SpriteRenderer>();
  // The looks are taken clear of each change, as frames and steps need not meet exactly: a step of
  // 0.25 seconds is 15 frames, looked at after 14, 17 and 32.
  const int frames = static_cast<int>(r.tuning.glimpseStep * 60);
  r.step(frames - 1);
  EXPECT_TRUE(sprite->visible);
  r.step(3);
  EXPECT_FALSE(sprite->visible);
  r.step(frames);
  EXPECT_TRUE(sprite->visible);
}

// The uses are called directly, without buttons. The fields of a case are the stock's key in the
// store, the method, its effect and its sound.
TEST(StockUse, EachOperationTakesOneFromItsStockAndActs) {
  struct Case {
    const char* key;
    void (UsePowerup::*use)();
    std::function<void(Rig&, PlayerController&)> check;
    const SoundHandler::Channel* sound;
  } cases[] = {
      // clang-format off
      {"Kaska", &UsePowerup::UseKaska,
       [](Rig& r, PlayerController& t) { EXPECT_GT(t.invincibilityCounter, r.tuning.invincibilityTime - 0.1f); },
       &SoundHandler::star},
      {"Timer", &UsePowerup::UseTimer, [](Rig& r, PlayerController&) {
         for (auto* e : r.world().findComponents<EnemyController>()) EXPECT_GT(e->paralyseCounter, 7.0f);
       }, &SoundHandler::star},
      {"Lopata", &UsePowerup::UseLopata, [](Rig& r, PlayerController&) { EXPECT_EQ(r.battle->defenceCalls, 1); },
       &SoundHandler::star},
      {"Bomba", &UsePowerup::UseBomba, [](Rig& r, PlayerController&) {
         EXPECT_EQ(r.world().countComponents<EnemyController>(), 0);
         EXPECT_EQ(LevelManager::TanksKills, 1);
       }, &SoundHandler::enemyBang},
      {"LifePowerUp", &UsePowerup::UseLife, [](Rig&, PlayerController&) { EXPECT_EQ(LevelManager::lifes, 1); },
       &SoundHandler::life},
      // clang-format on
  };
  for (const Case& c : cases) {
    Rig r;
    auto& stock = r.world().create("Stock").add<UsePowerup>();
    PlayerController& tank = r.player({0, 0});
    r.enemy({10, 10}, 4);
    // Two in stock, so that the 1 left over tells taking one from emptying the stock.
    r.h.store().setInt(c.key, 2);
    // As with the pickups, this second runs the new tank's invincibility down, so that a helmet
    // has something to refill.
    r.step(60);
    Rig::silence();
    (stock.*c.use)();
    r.step();
    EXPECT_EQ(r.h.store().getInt(c.key), 1) << c.key;
    c.check(r, tank);
    EXPECT_TRUE(Rig::playing(*c.sound)) << c.key;
    // Unlike a pickup, a use brings no 500; the 400 is for the type 4 tank the bomb destroys.
    EXPECT_EQ(LevelManager::score, c.use == &UsePowerup::UseBomba ? 400 : 0) << c.key << ": a use scores nothing";
  }
}

TEST(StockUse, NothingToTakeDoesNothingAndNeverGoesBelowZero) {
  // Two presses in one frame with one in stock, and a stock that a hand-edited store set below 0.
  for (int stored : {1, 0, -3}) {
    Rig r;
    auto& stock = r.world().create("Stock").add<UsePowerup>();
    r.h.store().setInt("LifePowerUp", stored);
    r.step();
    stock.UseLife();
    // No frame passes between the two calls, so the first must have written the new stock already.
    // From 1 the store ends at 0 with one life gained; from -3 it stays at -3 with none.
    stock.UseLife();
    r.step();
    EXPECT_EQ(r.h.store().getInt("LifePowerUp"), stored > 0 ? 0 : stored) << "stored " << stored;
    EXPECT_EQ(LevelManager::lifes, stored > 0 ? 1 : 0) << "stored " << stored;
  }
}

TEST(StockUse, AHelmetWithoutATankAndATimerWithoutEnemiesStillTakeTheirStock) {
  Rig r;
  auto& stock = r.world().create("Stock").add<UsePowerup>();
  r.h.store().setInt("Kaska", 3);
  r.h.store().setInt("Timer", 3);
  r.step();
  Rig::silence();
  stock.UseKaska();
  stock.UseTimer();
  r.step();
  // The stock falls from 3 to 2 although there is nothing to act on; only the sound is left out.
  EXPECT_EQ(r.h.store().getInt("Kaska"), 2);
  EXPECT_EQ(r.h.store().getInt("Timer"), 2);
  EXPECT_FALSE(Rig::playing(SoundHandler::star));
}

TEST(StockButtons, AnEmptyStockDisablesItsOwnButtonAndEveryLabelShowsItsStock) {
  Rig r;
  // Both arrays follow one order: Kaska, Timer, Lopata, Bomba, LifePowerUp. Index 1 is therefore
  // the Timer in all the checks below.
  std::array<engine::UiButton*, 5> buttons{};
  std::array<engine::UiLabel*, 5> labels{};
  for (int i = 0; i < 5; ++i) {
    buttons[i] = &r.world().create("Button").add<engine::UiButton>();
    labels[i] = &r.world().create("Label").add<engine::UiLabel>();
  }
  r.world().create("Check").add<actors::ChekActivePowerupButton>(buttons, labels);
  using state::GameManager;
  // The labels and buttons follow these static counts; the test writes nothing to the store.
  GameManager::Kaska = 5;
  GameManager::Timer = 0;
  GameManager::Lopata = 12;
  GameManager::Bomba = 1;
  GameManager::LifePowerUp = 3;
  r.step();
  const char* texts[] = {"X5", "X0", "X12", "X1", "X3"};
  for (int i = 0; i < 5; ++i) {
    EXPECT_EQ(labels[i]->text, texts[i]);
    EXPECT_EQ(buttons[i]->interactable, i != 1) << "button " << i;
  }
  // The label follows the stock back up to 4, but the button stays disabled: the check only ever
  // switches off.
  GameManager::Timer = 4;
  r.step();
  EXPECT_FALSE(buttons[1]->interactable) << "nothing here makes a button usable again";
  EXPECT_EQ(labels[1]->text, "X4");
}
