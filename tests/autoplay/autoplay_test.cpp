// The autoplay bot through the real engine headless: it holds classic level 1 through the first
// wave, repeats itself under one seed, sees only what a player sees, and does not stay stuck on
// a brick that its shots open only half a tile wide.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>

#include "actors/enemy_controller.h"
#include "autoplay/autoplay.h"
#include "autoplay/bot.h"
#include "autoplay/field_sight.h"
#include "core/scene_numbers.h"
#include "harness/harness.h"
#include "levels/levels.h"
#include "state/battle_counters.h"
#include "state/wave_counters.h"

using testing_support::Harness;

namespace {

constexpr int kWaveOneFrames = 60 * 180;  // three minutes of play at most

// Starts classic level 1 from its level page, as a first-run player would.
void openClassicOne(Harness& h) {
  h.load(core::ClassicLevelSelect);
  h.step();
  ASSERT_TRUE(h.click("#Level1"));
  h.step();
  ASSERT_EQ(h.engine().scenes().current(), core::LevelBattle);
}

// Plays until wave 1 is cleared, the battle ends or `frames` have run.
autoplay::BattleRecord playWaveOne(std::uint64_t seed, int frames = kWaveOneFrames) {
  Harness h(true, seed);
  openClassicOne(h);
  autoplay::Autoplay bot;
  for (int i = 0; i < frames && !bot.battleOver(); ++i) {
    bot.beforeFrame(h.engine());
    h.step();
    if (!bot.battles().empty() && bot.battles().back().wavesCleared >= 1) break;
  }
  bot.finish();
  EXPECT_EQ(bot.battles().size(), 1u);
  return bot.battles().empty() ? autoplay::BattleRecord{} : bot.battles().back();
}

}  // namespace

TEST(Autoplay, ClearsTheFirstWaveOfClassicLevelOneInMostSeeds) {
  int cleared = 0;
  std::string lines;
  const std::uint64_t seeds[] = {1, 2, 3};
  for (std::uint64_t seed : seeds) {
    const autoplay::BattleRecord r = playWaveOne(seed);
    EXPECT_EQ(r.level, "classic 1");
    EXPECT_EQ(r.seed, seed);
    if (r.wavesCleared >= 1) {
      ++cleared;
      EXPECT_GE(r.kills, 5) << seed;
    }
    lines += autoplay::formatRecord(r) + "\n";
  }
  EXPECT_GE(cleared, 2) << lines;
}

TEST(Autoplay, TheSameSeedPlaysTheSameBattle) {
  const autoplay::BattleRecord first = playWaveOne(4, 900);
  const autoplay::BattleRecord again = playWaveOne(4, 900);
  EXPECT_EQ(autoplay::formatRecord(first), autoplay::formatRecord(again));
  EXPECT_EQ(first.frames, 900);
}

// The bot's view and choice stay the same whatever an enemy tank keeps to itself, and change
// when something on the screen changes.
TEST(Autoplay, SeesOnlyWhatThePlayerSees) {
  Harness h(true, 5);
  openClassicOne(h);
  h.step(420);  // two tanks have entered
  const float dt = Harness::kFrameSeconds;
  auto enemies = [&] { return h.world().findComponents<actors::EnemyController>(); };
  ASSERT_GE(enemies().size(), 2u);
  const autoplay::FieldSight seen = autoplay::look(h.world(), nullptr, dt);
  const autoplay::BotMove chosen = autoplay::Bot{}.decide(seen, dt);

  struct Case {
    const char* what;
    std::function<void(actors::EnemyController&)> change;
    bool shows;
  };
  const Case cases[] = {
      {"next decision due", [](actors::EnemyController& e) { e.stepCounter = e.step - 0.001f; }, false},
      {"shot chance", [](actors::EnemyController& e) { e.shotChance = 100; }, false},
      {"next direction", [](actors::EnemyController& e) { e.direction = e.direction == 2 ? 8 : 2; }, false},
      {"hits taken", [](actors::EnemyController& e) { e.hits = 3; }, false},
      {"carries a pickup", [](actors::EnemyController& e) { e.gotPowerup = !e.gotPowerup; }, false},
      {"speed", [](actors::EnemyController& e) { e.moveSpeed *= 3; }, false},
      {"moved two tiles",
       [](actors::EnemyController& e) {
         e.object().setPosition(e.object().position().xy() + engine::Vec2{4, 0});
       },
       true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    for (actors::EnemyController* e : enemies()) c.change(*e);
    const autoplay::FieldSight now = autoplay::look(h.world(), nullptr, dt);
    if (c.shows) {
      EXPECT_FALSE(now == seen);
    } else {
      EXPECT_TRUE(now == seen);
      EXPECT_TRUE(autoplay::Bot{}.decide(now, dt) == chosen);
    }
  }
}

namespace {

// Starts new level `n` as the level page does.
void openNewLevel(Harness& h, int n) {
  h.load(core::NewLevelSelect);
  h.step();
  h.store().setInt("LevelToLoad", n);
  h.find<levels::Levels>()->newLevelLoad();
  h.load(core::LevelBattle);
  h.step();
  ASSERT_EQ(h.engine().scenes().current(), core::LevelBattle);
}

}  // namespace

// A shot opens half a tile of brick, so a tank that drives at a brick from the middle of a
// one-tile gap shoots a slot it never fits through. The bot gives that place up and goes on by
// the line beside: on the lattice of new 14 it never stands on one spot for long (before, it
// stood the whole minute in the first gap it drove into).
TEST(Autoplay, GetsThroughTheBrickLatticeOfNewLevelFourteen) {
  constexpr int kFrames = 60 * 60;
  constexpr float kLongestStand = 20.0f;  // seconds on one spot at most
  std::string lines;
  for (std::uint64_t seed : {1u, 2u, 3u}) {
    SCOPED_TRACE(seed);
    Harness h(true, seed);
    openNewLevel(h, 14);  // the diamond lattice: every way goes through bricks corner to corner
    autoplay::Autoplay bot;
    engine::Vec2 spot{1e9f, 1e9f};
    float stood = 0, longest = 0;
    for (int i = 0; i < kFrames && !bot.battleOver(); ++i) {
      bot.beforeFrame(h.engine());
      h.step();
      const autoplay::FieldSight sight = autoplay::look(h.world(), nullptr, Harness::kFrameSeconds);
      if (!sight.hasPlayer) continue;
      if ((sight.player.at - spot).length() < 0.5f) {
        stood += Harness::kFrameSeconds;
      } else {
        spot = sight.player.at;
        stood = 0;
      }
      longest = std::max(longest, stood);
    }
    bot.finish();
    ASSERT_EQ(bot.battles().size(), 1u);
    const autoplay::BattleRecord& r = bot.battles().back();
    lines += autoplay::formatRecord(r) + " longest stand " + std::to_string(longest) + " s\n";
    EXPECT_LT(longest, kLongestStand) << lines;
  }
}

// On new 11 the middle entry looks straight down a column to the base, with only the hourglass's
// brick neck and the base's wall between. A tank there shoots the base from far off; the bot
// takes it for as urgent as one beside the base, so the base stands the first minute with the
// first-run upgrades and with everything bought (before, with everything bought it fell within
// fifteen seconds in seed 3).
TEST(Autoplay, GoesForAnEnemyThatAimsAtTheBaseFromFarOff) {
  struct Upgrades {
    const char* name;
    int moveSpeed, lifes, powerupChance, stars;
  };
  const Upgrades sets[] = {{"first", 1, 1, 1, 1}, {"maxed", 10, 10, 10, 4}};
  for (const Upgrades& u : sets) {
    for (std::uint64_t seed : {1u, 2u, 3u}) {
      SCOPED_TRACE(std::string(u.name) + " seed " + std::to_string(seed));
      Harness h(true, seed);
      h.store().setInt("MoveSpeed", u.moveSpeed);
      h.store().setInt("Lifes", u.lifes);
      h.store().setInt("PowerupChance", u.powerupChance);
      h.store().setInt("Stars", u.stars);
      openNewLevel(h, 11);
      autoplay::Autoplay bot;
      for (int i = 0; i < 60 * 60 && !bot.battleOver(); ++i) {
        bot.beforeFrame(h.engine());
        h.step();
      }
      bot.finish();
      ASSERT_EQ(bot.battles().size(), 1u);
      EXPECT_FALSE(bot.battles().back().over) << autoplay::formatRecord(bot.battles().back());
    }
  }
}

// On the random field of seed 3 with the upgrades half bought, the wave's last enemy ends up shut
// in behind bricks in the top-left corner, with no place in line with it a few bricks away. The
// bot then drives at the enemy itself, shooting the way open, and clears the wave (before, it
// waited in front of the base for the rest of the battle).
TEST(Autoplay, DigsTowardsAnEnemyShutInBehindBricks) {
  Harness h(true, 3);
  h.store().setInt("MoveSpeed", 5);
  h.store().setInt("Lifes", 5);
  h.store().setInt("PowerupChance", 5);
  h.store().setInt("Stars", 2);
  h.load(core::RandomLevel);
  autoplay::Autoplay bot;
  for (int i = 0; i < 60 * 300 && !bot.battleOver(); ++i) {
    bot.beforeFrame(h.engine());
    h.step();
    if (!bot.battles().empty() && bot.battles().back().wavesCleared >= 1) break;
  }
  bot.finish();
  ASSERT_EQ(bot.battles().size(), 1u);
  EXPECT_GE(bot.battles().back().wavesCleared, 1) << autoplay::formatRecord(bot.battles().back());
}
