// What the upgrade and shop screens say each thing does: the lines themselves by level and
// language, and each figure against what the battle really does at that level (a tank's measured
// speed, the power-up chance, the tanks a battle gives, the stars of a new tank, the seconds of
// each power-up).
#include <gtest/gtest.h>

#include <string>

#include "actors/actor_rig.h"
#include "battle/battle_rig.h"
#include "core/scene_numbers.h"
#include "harness/harness.h"
#include "progression/upgrade_effects.h"
#include "progression_test_support.h"
#include "scenes/battle_tuning.h"
#include "state/battle_counters.h"
#include "state/global_state.h"

using progression::effectFigure;
using progression::Upgrade;
using testing_support::Harness;
using testing_support::labelText;

TEST(UpgradeEffects, EachRowSaysWhatItsLevelDoesNowAndWhatTheNextMakesOfIt) {
  Harness h;
  h.load(core::TankUpgrade);
  h.step(2);
  EXPECT_EQ(labelText(h, "MoveSpeedEffect"), "SPEED: 0.6 \u2192 0.7 TILES/S");
  EXPECT_EQ(labelText(h, "LifesEffect"), "TANKS PER BATTLE: 1 \u2192 2");
  EXPECT_EQ(labelText(h, "PowerupChanceEffect"), "ENEMIES WITH A POWER-UP: 13% \u2192 16%");
  EXPECT_EQ(labelText(h, "StarsEffect"), "STARS AT START: 0 \u2192 1");
  h.store().setInt("MoveSpeed", 10);
  h.store().setInt("Stars", 4);
  h.store().setInt("Lifes", 9);
  h.step();
  EXPECT_EQ(labelText(h, "MoveSpeedEffect"), "SPEED: 1.5 TILES/S") << "the top level has no next";
  EXPECT_EQ(labelText(h, "StarsEffect"), "STARS AT START: 3");
  EXPECT_EQ(labelText(h, "LifesEffect"), "TANKS PER BATTLE: 9 \u2192 10");

  h.store().setString("LoadLanguage", "JA");
  h.load(core::TankUpgrade);
  h.step(2);
  EXPECT_EQ(labelText(h, "MoveSpeedEffect"), "速度: 1.5 マス/秒");
  EXPECT_EQ(labelText(h, "PowerupChanceEffect"), "パワーアップを持つ敵: 13% \u2192 16%");
}

TEST(UpgradeEffects, TheSpeedShownIsTheSpeedATankDrives) {
  for (int level : {1, 5, 10}) {
    SCOPED_TRACE(level);
    actors::testing::Rig r;
    actors::PlayerController& tank = r.player({0, -20}, 0, level);
    r.step();
    r.h.engine().input().keyDown("up");
    r.step(60);  // up to speed
    const float from = tank.object().position().y;
    r.step(120);                                                                     // two seconds
    const float tilesPerSecond = (tank.object().position().y - from) / 2.0f / 2.0f;  // a tile is 2 units
    EXPECT_NEAR(tilesPerSecond, std::stof(effectFigure(Upgrade::MoveSpeed, level)), 0.15f * tilesPerSecond);
  }
}

TEST(UpgradeEffects, TheChanceTheTanksAndTheStarsShownAreTheBattles) {
  for (int level : {1, 4, 10}) {
    SCOPED_TRACE(level);
    Harness h;
    h.store().setInt("PowerupChance", level);
    h.load(core::TankUpgrade);
    h.step();
    EXPECT_EQ(std::to_string(static_cast<int>(state::GameManager::PowerupChance)) + "%",
              effectFigure(Upgrade::PowerupChance, level));
  }
  for (int level : {1, 3}) {
    SCOPED_TRACE(level);
    testing_support::BattleRig b(level);
    b.open(core::RandomLevel);
    // A tank counts when it is still there a frame after it came: the one placed with the last
    // life spent is taken away at once, as the battle ends.
    int tanks = 0;
    for (int frame = 0; frame < 100 && !b.lm().gameOver; ++frame) {
      engine::Object* tank = b.playerTank();
      b.h.step();
      if (tank && b.playerTank() == tank) {
        ++tanks;
        tank->remove();  // lost
        b.h.step();
      }
    }
    EXPECT_TRUE(b.lm().gameOver);
    EXPECT_EQ(std::to_string(tanks), effectFigure(Upgrade::Lifes, level)) << "tanks a battle gives before it ends";
  }
  for (int level : {1, 2, 4}) {
    actors::testing::Rig r;
    actors::PlayerController& tank = r.player({0, 0}, level - 1);
    r.step();
    EXPECT_EQ(std::to_string(tank.stars), effectFigure(Upgrade::Stars, level));
  }
}

TEST(ShopLines, EachPowerupIsNamedWithWhatItDoesForTheSecondsTheBattleGives) {
  Harness h;
  h.load(core::Powerups);
  h.step(2);
  const scenes::BattleTuning& t = scenes::kBattleTuning;
  auto s = [](float seconds) { return std::to_string(static_cast<int>(seconds)); };
  EXPECT_EQ(labelText(h, "BuyKaskaEffect"), "HELMET: INVINCIBLE FOR " + s(t.invincibilityTime) + " S");
  EXPECT_EQ(labelText(h, "BuyTimerEffect"), "TIMER: ENEMIES FROZEN FOR " + s(t.paralyseTime) + " S");
  EXPECT_EQ(labelText(h, "BuyLopataEffect"), "SHOVEL: STEEL WALLS ROUND THE BASE FOR " + s(t.defTime) + " S");
  EXPECT_EQ(labelText(h, "BuyBombaEffect"), "BOMB: DESTROYS EVERY ENEMY ON THE FIELD");
  EXPECT_EQ(labelText(h, "BuyLifeEffect"), "EXTRA LIFE: ONE MORE TANK");
  h.store().setString("LoadLanguage", "DE");
  h.load(core::Powerups);
  h.step(2);
  EXPECT_EQ(labelText(h, "BuyKaskaEffect"), "HELM: " + s(t.invincibilityTime) + " S UNVERWUNDBAR");
}
