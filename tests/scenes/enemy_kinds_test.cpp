// The battle's table of enemy kinds as the game uses it: the spawner draws every row by its
// weight's share, a tank of a row added to the table does what that row says, and every row's
// look is a picture of the art, with the armoured shades the art keeps matching the row's tints.
#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <string>
#include <vector>

#include "actors/actor_rig.h"
#include "art/image_ops.h"
#include "art/sprite_catalogue.h"
#include "battle/enemy_spawner.h"
#include "engine/engine.h"
#include "engine/platform/sprite_renderer.h"
#include "engine/world/object.h"
#include "scenes/battle_tuning.h"
#include "scenes/game_assets.h"

using actors::EnemyKind;
using actors::testing::Rig;
using state::LevelManager;
using state::SoundHandler;

namespace {

// The game's rows followed by one more, as a designer would add a type: three times the base
// speed, the fast bullet, two hits with a tint for each, its own score.
constexpr engine::Color kNewKindTints[] = {{255, 160, 160, 255}, {160, 160, 255, 255}};
constexpr EnemyKind kNewKind{3.0f, true, 2, kNewKindTints, "tank.enemy.2", 10.0f, 750};

std::vector<EnemyKind> withNewKind() {
  std::vector<EnemyKind> kinds(std::begin(scenes::kEnemyKinds), std::end(scenes::kEnemyKinds));
  kinds.back().spawnWeight = 6.0f;  // no longer the last row: now its weight is read
  kinds.push_back(kNewKind);
  return kinds;
}

// Each row's expected share of the draws: its weight over 101, the last row what is left.
std::vector<double> expectedShares(const std::vector<EnemyKind>& kinds) {
  std::vector<double> shares;
  double left = 1.0;
  for (std::size_t i = 0; i + 1 < kinds.size(); ++i) {
    shares.push_back(kinds[i].spawnWeight / 101.0);
    left -= shares.back();
  }
  shares.push_back(left);
  return shares;
}

engine::Color tintOf(actors::EnemyController& tank) { return tank.object().get<engine::SpriteRenderer>()->tint; }

}  // namespace

TEST(EnemyKinds, TheSpawnerDrawsEveryRowByItsWeightsShare) {
  const std::vector<EnemyKind> game(std::begin(scenes::kEnemyKinds), std::end(scenes::kEnemyKinds));
  const struct {
    const char* what;
    std::vector<EnemyKind> kinds;
  } cases[] = {{"the game's table", game}, {"with a new row", withNewKind()}};
  constexpr int kSeeds = 8, kDrawsPerSeed = 5000;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    std::vector<int> drawn(c.kinds.size(), 0);
    for (int seed = 1; seed <= kSeeds; ++seed) {
      testing_support::Harness h(false, static_cast<std::uint64_t>(seed));
      auto& spawner = h.world().create("EnemySpawner").add<battle::EnemySpawner>();
      spawner.kinds = c.kinds;
      for (int i = 0; i < kDrawsPerSeed; ++i) {
        const int type = spawner.chooseType();
        ASSERT_GE(type, 1);
        ASSERT_LE(type, static_cast<int>(c.kinds.size()));
        ++drawn[static_cast<std::size_t>(type) - 1];
      }
    }
    const std::vector<double> shares = expectedShares(c.kinds);
    for (std::size_t row = 0; row < c.kinds.size(); ++row) {
      const double seen = static_cast<double>(drawn[row]) / (kSeeds * kDrawsPerSeed);
      EXPECT_NEAR(seen, shares[row], 0.01) << "type " << row + 1;  // four standard deviations or more
    }
  }
}

TEST(EnemyKinds, ATankOfANewRowTakesItsSpeedBulletHitsTintsLookAndPoints) {
  const std::vector<EnemyKind> kinds = withNewKind();
  scenes::BattleTuning tuning;
  tuning.enemyKinds = kinds;
  Rig r(tuning);
  scenes::registerGameArt(r.h.engine().images());
  r.battle->moveSpeed = 2;
  const int type = static_cast<int>(kinds.size());
  actors::EnemyController& tank = r.enemy({0, 0}, type);
  engine::ObjectRef hull(&tank.object());
  r.step();
  EXPECT_FLOAT_EQ(tank.moveSpeed, 6.0f);
  EXPECT_EQ(tank.bullet, tank.bulletFast);
  EXPECT_EQ(tank.object().get<engine::SpriteRenderer>()->imageName(), "tank.enemy.2");
  EXPECT_EQ(tank.hits, 1);
  EXPECT_EQ(tintOf(tank), kNewKindTints[1]);

  Rig::silence();
  tank.Hit();
  r.step();
  ASSERT_TRUE(hull) << "the first of its two hits is absorbed";
  EXPECT_TRUE(Rig::playing(SoundHandler::typeFourHit));
  EXPECT_EQ(tintOf(tank), kNewKindTints[0]);
  EXPECT_EQ(LevelManager::score, 0);

  tank.Hit();
  r.step();
  EXPECT_FALSE(hull);
  EXPECT_EQ(LevelManager::score, 750);
  EXPECT_EQ(LevelManager::TanksKills, 1);
}

TEST(EnemyKinds, ATypeOutsideTheTableIsAPlainTankThatScoresNothing) {
  for (int type : {0, static_cast<int>(std::size(scenes::kEnemyKinds)) + 1}) {
    SCOPED_TRACE(type);
    Rig r;
    r.battle->moveSpeed = 2;
    actors::EnemyController& tank = r.enemy({0, 0}, type);
    engine::ObjectRef hull(&tank.object());
    const engine::Color drawn = tintOf(tank);
    r.step();
    EXPECT_FLOAT_EQ(tank.moveSpeed, 2.0f);
    EXPECT_EQ(tank.bullet, tank.bulletSlow);
    EXPECT_EQ(tintOf(tank), drawn);
    tank.Hit();
    r.step();
    EXPECT_FALSE(hull);
    EXPECT_EQ(LevelManager::score, 0);
    EXPECT_EQ(LevelManager::TanksKills, 1);
  }
}

TEST(EnemyKinds, EveryLookIsInTheArtAndItsShadesMatchTheRowsTints) {
  for (const EnemyKind& kind : scenes::kEnemyKinds) {
    const std::string look(kind.look);
    SCOPED_TRACE(look);
    const art::Sprite& plain = art::sprite(look);  // throws when the art has no such picture
    for (std::size_t left = 0; left < kind.tintByHitsLeft.size(); ++left) {
      const engine::Color c = kind.tintByHitsLeft[left];
      const art::Sprite& shaded = art::sprite(look + ".hits." + std::to_string(left));
      ASSERT_EQ(shaded.frames.size(), plain.frames.size());
      for (std::size_t f = 0; f < plain.frames.size(); ++f)
        EXPECT_EQ(shaded.frames[f].pixels, art::tinted(plain.frames[f], engine::Rgba{c.r, c.g, c.b, c.a}).pixels)
            << "hits left " << left << ", frame " << f;
    }
  }
}
