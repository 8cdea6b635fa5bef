// The battle controller through a real battle scene: the player tank and its lives, the enemy
// limit and the wave's count, the base walls and the shovel, the end of the battle with and
// without the extra-life offer, the scene differences at game over, the restart's kill total
// and the advertisement of every fifth battle.
#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <string>
#include <vector>

#include "battle/battle_rig.h"
#include "core/prefs_check.h"
#include "engine/log.h"
#include "engine/platform/sprite_renderer.h"
#include "state/battle_counters.h"
#include "state/sound_channels.h"

using testing_support::ArmedTank;
using testing_support::BattleRig;
using testing_support::Harness;
using Result = engine::Advertisements::Result;
using state::LevelManager;

namespace {

// The division is cut to a whole number, and the added frame makes up for what was cut, so a wait
// of this many steps does not end short of the given seconds.
int frames(float seconds) { return static_cast<int>(seconds / Harness::kFrameSeconds) + 1; }

// Pieces of the wall tiles standing round the base now, by tag.
int wallPieces(BattleRig& b, const std::string& tag) {
  // Walks the tiles with a stack of its own instead of recursion, because the tagged pieces hang
  // at some depth below each wall tile. Empty references and tiles already marked for removal are
  // left out, so walls that are being replaced do not count beside the new ones.
  int n = 0;
  std::vector<const engine::Object*> todo;
  for (const engine::ObjectRef& w : b.lm().walls)
    if (w && !w->removalPending()) todo.push_back(w.get());
  while (!todo.empty()) {
    const engine::Object* o = todo.back();
    todo.pop_back();
    if (o->tag() == tag && !o->removalPending()) ++n;
    for (const engine::Object* c : o->children()) todo.push_back(c);
  }
  return n;
}

}  // namespace

TEST(BattleController, EnemyLimitCountsTanksAndSpawnersOnTheField) {
  // The limit is a fraction, and a newcomer is let in while the count is below it. With 2.5, two
  // on the field still let a third in; with 3.0, three do not let in a fourth; with 3.5 they do.
  const struct {
    float spawnsCount;
    int most;
  } cases[] = {{2.5f, 3}, {3.0f, 3}, {3.5f, 4}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.spawnsCount);
    BattleRig b;
    b.open(4);
    LevelManager::spawnsCount = c.spawnsCount;
    LevelManager::LvlCompilt = 20;  // a wave large enough that the limit, not the count, stops it
    int most = 0;
    for (int i = 0; i < frames(30); ++i) {
      b.h.step();
      // Spawners are added because each stands for a tank about to enter. Taking the maximum in
      // every frame also catches an overshoot that would be gone again by the end.
      most = std::max(most, static_cast<int>(b.enemies().size()) + b.spawners());
    }
    EXPECT_EQ(most, c.most);
    EXPECT_EQ(static_cast<int>(b.enemies().size()), c.most) << "nobody shoots: the field fills up to the limit";
  }
}

TEST(BattleController, AWaveOfFivePlacesFiveAndThenNoMore) {
  BattleRig b;
  b.open(4);
  int placed = 0;
  for (int i = 0; i < frames(20); ++i) {  // the next wave starts 10 s after this one is cleared
    // Killing every tank as soon as it is seen keeps the field below the enemy limit, so only the
    // wave's own count can stop further entries.
    for (engine::Object* e : b.enemies()) {
      b.kill(*e);
      ++placed;
    }
    b.h.step();
  }
  EXPECT_EQ(placed, 5);
  EXPECT_EQ(LevelManager::TanksSpawned, 5);
  EXPECT_EQ(LevelManager::TanksLeft, 0);
  EXPECT_EQ(b.spawners(), 0);
}

TEST(BattleController, EnemiesEnterAtTheThreeEntryPointsFacingLikeThePlayer) {
  BattleRig b;
  b.open(4);
  // A wave of 60 under a limit of 100 means the limit never holds a tank back, which gives the
  // random choice of entry point many draws in the 120 seconds.
  LevelManager::LvlCompilt = 60;
  LevelManager::spawnsCount = 100;
  std::set<float> xs;
  for (int i = 0; i < frames(120); ++i) {
    b.h.step();
    // Positions are read right after the step in which a tank appears, and the tank is killed in
    // the same pass. One left alive would drive off, fail the check on y and add stray values to
    // the set.
    for (engine::Object* e : b.enemies()) {
      xs.insert(e->position().x);
      EXPECT_EQ(e->position().y, 12.0f);
      b.kill(*e);
    }
  }
  EXPECT_EQ(xs, (std::set<float>{-12.0f, 2.0f, 16.0f})) << "r from 0 to 2 reaches every entry point";
}

TEST(BattleController, TheFirstFrameSpendsALifeOnTheFirstTank) {
  // The rig's argument is the number of lives the battle starts with. The first tank is paid for
  // from it, so 1 becomes 0 while the tank is on the field.
  BattleRig b(1);
  b.open(4);
  ASSERT_NE(b.playerTank(), nullptr);
  EXPECT_EQ(b.playerTank()->position().x, -4.0f);
  EXPECT_EQ(b.playerTank()->position().y, -12.0f);
  EXPECT_EQ(LevelManager::lifes, 0);
  b.h.step(2);
  EXPECT_EQ(b.label("Lifes"), "0");
}

TEST(BattleController, LosingTheLastTankEndsTheBattleWithTheExtraLifeOffer) {
  for (const bool offline : {false, true}) {
    SCOPED_TRACE(offline ? "offline" : "online");
    BattleRig b(1);
    core::PrefsCheck::Noconnection = offline;
    b.open(4);
    ASSERT_EQ(LevelManager::lifes, 0);
    // The lives run 1 at the start, 0 with the first tank and -1 with its replacement. The
    // replacement is still placed, and the frame after it finds the negative count and ends the
    // battle.
    b.playerTank()->remove();
    b.h.step(2);  // removed at the end of the first frame; replaced in the second
    engine::Object* second = b.playerTank();
    ASSERT_NE(second, nullptr) << "a new tank is placed on the last life";
    EXPECT_EQ(LevelManager::lifes, -1);
    EXPECT_FALSE(b.lm().gameOver);
    // The tank is switched off rather than destroyed, and playerTank() no longer finds it then, so
    // the test keeps its own reference to look at it afterwards.
    engine::ObjectRef tank = second;
    b.h.step();
    EXPECT_TRUE(b.lm().gameOver);
    EXPECT_FALSE(tank->activeSelf()) << "the tank placed on no life is taken off again";
    EXPECT_EQ(b.playerTank(), nullptr);
    b.h.step(frames(b.lm().gameoverTime));
    EXPECT_TRUE(b.shown("gameoverScreen"));
    EXPECT_EQ(b.shown("gameoverButonAds"), !offline);
    EXPECT_EQ(b.label("Lifes"), "0") << "a negative count is never shown";
  }
}

TEST(BattleController, TheBaseFallingWithLivesLeftOffersNoExtraLifeAndRepeatsSafely) {
  BattleRig b(3);
  b.open(4);
  b.lm().GameOver();
  b.lm().GameOver();  // no guard: every step again
  b.h.step();
  EXPECT_FALSE(b.h.object("eagle")->get<engine::SpriteRenderer>()->visible);
  EXPECT_TRUE(b.h.object("deadEagle")->get<engine::SpriteRenderer>()->visible);
  // Each call of GameOver() leaves one splash among the roots, so two splashes prove that the
  // second call ran through its steps again, while the eagle and its wreck stay as the first call
  // set them.
  int splashes = 0;
  for (engine::Object* o : b.h.world().roots()) splashes += o->name() == "Splash" ? 1 : 0;
  EXPECT_EQ(splashes, 2);
  b.h.step(frames(b.lm().gameoverTime));
  EXPECT_TRUE(b.shown("gameoverScreen"));
  EXPECT_FALSE(b.shown("gameoverButonAds"));
  EXPECT_EQ(b.h.engine().time().timeScale(), 0.0f);
  EXPECT_EQ(b.h.engine().listenerVolume(), 0.0f);
  b.lm().GameOver();  // once more under the frozen screen
  b.h.step(3);
  EXPECT_TRUE(b.shown("gameoverScreen"));
}

TEST(BattleController, ShovelWallsGiveWayToCompleteBricksWhenTheyExpire) {
  scenes::BattleTuning tuning;
  // Shortens the shovel's time to two seconds, which the waits below are measured against.
  tuning.defTime = 2.0f;
  BattleRig b(3, tuning);
  b.open(4);
  const int bricks = wallPieces(b, "brick");
  ASSERT_EQ(bricks, 5 * 16) << "five brick tiles of sixteen pieces";
  // Shoot a few pieces away.
  int shot = 0;
  // Takes the first child, with all that hangs below it, from three different tiles, so the walls
  // are damaged when the shovel comes.
  for (const engine::ObjectRef& w : b.lm().walls)
    if (w && shot < 3) {
      w->children().front()->remove();
      ++shot;
    }
  b.h.step();
  EXPECT_LT(wallPieces(b, "brick"), bricks);
  b.lm().Defence();
  b.h.step();
  EXPECT_EQ(wallPieces(b, "brick"), 0);
  EXPECT_EQ(wallPieces(b, "metal"), 5 * 4);
  b.h.step(frames(1.0f));
  b.lm().Defence();  // restarts the full time
  // By now about 2.5 seconds have passed since the first shovel but only 1.5 since the second.
  // Metal still standing therefore means the time was restarted; one more second brings the second
  // shovel to 2.5, past its two.
  b.h.step(frames(1.5f));
  EXPECT_EQ(wallPieces(b, "metal"), 5 * 4) << "the second shovel started the time again";
  b.h.step(frames(1.0f));
  EXPECT_EQ(wallPieces(b, "metal"), 0);
  // Compared with the count taken before the shooting, so the earlier damage must be gone too: the
  // full 80 pieces are back.
  EXPECT_EQ(wallPieces(b, "brick"), bricks);
}

TEST(BattleController, GameOverShowsAndWritesBySceneKind) {
  const struct {
    int scene;
    bool leaderboard, writes;
  } cases[] = {{4, false, true}, {8, true, false}, {10, false, true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.scene);
    BattleRig b(3);
    // Stored totals other than zero tell adding from overwriting: 7 kills and 4 more give 11, and
    // a score of 100 and 300 more gives 400. Where the scene writes nothing, 7 and 100 stay.
    b.h.store().setInt("TanksKills", 7);
    b.h.store().setFloat("Score", 100.0f);
    b.open(c.scene);
    LevelManager::TanksKills = 4;
    actors::BattleController::addScore(300);
    b.lm().GameOver();
    b.h.step();
    EXPECT_EQ(b.shown("Leaderboard"), c.leaderboard) << "the panel comes at once";
    EXPECT_FALSE(b.shown("gameoverScreen"));
    b.h.step(frames(b.lm().gameoverTime));
    EXPECT_TRUE(b.shown("gameoverScreen"));
    EXPECT_EQ(b.h.store().getInt("TanksKills"), c.writes ? 11 : 7);
    EXPECT_EQ(b.h.store().getFloat("Score"), c.writes ? 400.0f : 100.0f);
  }
}

TEST(BattleController, RestartCarriesTheKillsIntoTheNextBattle) {
  // Scene 8 writes no kills at game over, yet a restart there does store them: 10 and 6 give 16.
  // The battle's own counter must return to 0, or the same kills would be added again the next
  // time.
  BattleRig b(3);
  b.h.store().setInt("TanksKills", 10);
  b.open(8);
  LevelManager::TanksKills = 6;
  b.lm().RestartLevel();
  b.h.step(2);
  EXPECT_EQ(b.h.store().getInt("TanksKills"), 16);
  EXPECT_EQ(b.lm().AllTanksKills, 16);
  EXPECT_EQ(LevelManager::TanksKills, 0);
}

TEST(BattleController, EveryFifthBattleStartShowsTheSkippableAdvertisement) {
  BattleRig b(3);
  std::vector<int> shownAt;
  for (int start = 1; start <= 15; ++start) {
    // The count of requests before and after opening shows whether this very start asked for an
    // advertisement. Odd starts use scene 4 and even ones scene 10, so the hits at 5, 10 and 15
    // fall in both kinds and show one shared count.
    const int before = b.h.engine().ads().requestCount();
    b.open(start % 2 ? 4 : 10);  // any battle scene counts alike
    if (b.h.engine().ads().requestCount() > before) {
      shownAt.push_back(start);
      EXPECT_EQ(b.h.engine().ads().lastPlacement(), "skippableAds");
    }
    if (b.h.engine().ads().showing()) {  // watch it to the end and close it
      b.h.step(frames(5.2f));
      ASSERT_TRUE(b.h.click("#AdClose"));
    }
  }
  EXPECT_EQ(shownAt, (std::vector<int>{5, 10, 15}));
}

TEST(BattleController, AdvertisementResultsPayResumeAndLog) {
  std::vector<std::pair<engine::log::Level, std::string>> lines;
  // The sink writes into a local vector by reference and keeps only lines that begin with "Video",
  // so other log output does not disturb the comparison. It has to be taken out again before that
  // vector goes out of scope.
  engine::log::setSink([&](engine::log::Level l, const std::string& s) {
    if (s.rfind("Video", 0) == 0) lines.emplace_back(l, s);
  });
  {
    BattleRig b(3);
    b.h.store().setInt("Coins", 50);
    b.open(4);
    b.lm().adsShowScip();
    EXPECT_EQ(b.h.engine().time().timeScale(), 0.0f);
    // The results are handed to the handler directly, without playing the video. Only the finished
    // one pays, 50 coins becoming 75, and only it sets time and sound going again.
    b.lm().HandleSkippableAdResult(Result::Skipped);
    b.lm().HandleSkippableAdResult(Result::Failed);
    EXPECT_EQ(b.h.store().getInt("Coins"), 50);
    EXPECT_EQ(b.h.engine().time().timeScale(), 0.0f) << "skipped and failed leave time to the pause switch";
    b.lm().HandleSkippableAdResult(Result::Finished);
    EXPECT_EQ(b.h.store().getInt("Coins"), 75);
    EXPECT_EQ(b.h.engine().time().timeScale(), 1.0f);
    EXPECT_EQ(b.h.engine().listenerVolume(), 1.0f);
  }
  {
    BattleRig b(0);
    b.open(4);
    b.playerTank()->remove();
    // Two frames cover the removal and what follows from it, and the three seconds outlast the
    // delay before the game-over screen.
    b.h.step(2 + frames(3));
    ASSERT_TRUE(b.shown("gameoverScreen"));
    b.lm().HandleLifeAdResult(Result::Skipped);
    b.h.step();
    EXPECT_TRUE(b.shown("gameoverScreen")) << "a skipped advertisement leaves the battle over";
    EXPECT_TRUE(b.lm().gameOver);
    // A finished video sets the lives to 1, and the next frame spends that life on a new tank, so
    // the count reads 0 once the battle is running again.
    b.lm().HandleLifeAdResult(Result::Finished);
    EXPECT_EQ(LevelManager::lifes, 1);
    b.h.step();
    EXPECT_NE(b.playerTank(), nullptr);
    EXPECT_EQ(LevelManager::lifes, 0);
    EXPECT_FALSE(b.shown("gameoverScreen"));
    EXPECT_TRUE(b.h.object("eagle")->get<engine::SpriteRenderer>()->visible);
    EXPECT_EQ(b.h.engine().time().timeScale(), 1.0f);
  }
  engine::log::setSink({});
  // The first three lines come from the coin handler and the last two from the extra-life handler.
  // The 75 is the new balance, not the 25 coins paid.
  const std::vector<std::pair<engine::log::Level, std::string>> expected = {
      {engine::log::Level::Warning, "Video was skipped."},
      {engine::log::Level::Error, "Video failed to show."},
      {engine::log::Level::Info, "Video completed. User rewarded 75 credits."},
      {engine::log::Level::Warning, "Video was skipped."},
      {engine::log::Level::Info, "Video completed. User rewarded -1 credits."},
  };
  EXPECT_EQ(lines, expected);
}

TEST(BattleController, SpawnPowerupDropsOnTheFieldWithItsSound) {
  BattleRig b(3);
  b.open(4);
  std::set<int> kinds;
  // All the drops are made without a step between them, and there are enough for each of the seven
  // templates to turn up.
  for (int i = 0; i < 200; ++i) b.lm().SpawnPowerup();
  b.h.step();
  for (engine::Object* o : b.h.world().roots()) {
    if (o->tag() != "Pickup") continue;
    // The template's number is the last character of the object's name; taking '0' from it turns
    // the digit into a number, and the set keeps each kind once.
    kinds.insert(o->name().back() - '0');
    EXPECT_TRUE(o->position().x >= -12 && o->position().x <= 12 && o->position().y >= -12 && o->position().y <= 12);
    EXPECT_EQ(o->position().x, std::round(o->position().x));
  }
  EXPECT_EQ(kinds.size(), 7u) << "every template can be drawn";
  EXPECT_TRUE(state::SoundHandler::powerup->isPlaying());
}

TEST(BattleController, TimeStandsStillUnderTheSkippableAdvertisementUntilItEnds) {
  BattleRig b(3);
  // Four starts bring the count just short of the fifth, which is the one that shows the
  // advertisement.
  for (int start = 1; start < 5; ++start) b.open(4);
  EXPECT_FALSE(b.h.engine().ads().showing());
  b.open(4);  // the fifth start
  ASSERT_TRUE(b.h.engine().ads().showing());
  b.h.step(120);
  EXPECT_EQ(b.h.engine().time().timeScale(), 0.0f) << "the pause switch leaves an advertisement frozen";
  EXPECT_EQ(b.h.engine().listenerVolume(), 0.0f);
  b.h.step(frames(5.2f));
  // Either button will do: the close button is tried only if the click on the skip button does not
  // succeed.
  ASSERT_TRUE(b.h.click("#AdSkip") || b.h.click("#AdClose"));
  b.h.step(2);
  EXPECT_FALSE(b.h.engine().ads().showing());
  EXPECT_EQ(b.h.engine().time().timeScale(), 1.0f) << "then the switch decides again";
}
