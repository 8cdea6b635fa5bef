/*
 * Drives a battle through onFrame, whose steps run in a fixed order: end the battle when lives are
 * out, replace a lost tank, count down to the game-over screen, let enemies in, and end the wall
 * reinforcement. The gameOver flag links them: GameOver() raises it, which stops tanks and enemies
 * from being placed and starts the countdown, and addLife() lowers it again. Score and kill totals
 * are read from the store at the start and written back by Prefs(), or for kills alone by
 * RestartLevel(). Advertisement results come back through callbacks.
 */
#include "battle/level_manager.h"

#include <algorithm>
#include <cstdint>
#include <string>

#include "battle/enemy_spawner.h"
#include "core/prefs_check.h"
#include "core/scene_numbers.h"
#include "core/store_change.h"
#include "core/stored_keys.h"
#include "engine/engine.h"
#include "engine/log.h"
#include "engine/platform/sound_player.h"
#include "engine/platform/sprite_renderer.h"
#include "engine/saturate.h"
#include "engine/world/object.h"
#include "state/global_state.h"
#include "state/sound_channels.h"

namespace battle {

namespace {

constexpr const char* kPlayerTag = "Player";
constexpr const char* kEnemyTag = "Enemy";
constexpr int kScenesWithoutLeaderboard[] = {core::RandomLevel, core::CustomBattle};

bool isLiveRoot(const engine::Object* o, const char* tag) { return o->activeInHierarchy() && o->tag() == tag; }

// Logs a failed or skipped advertisement, as both result handlers do; true when it was watched
// to the end.
bool watchedToTheEnd(engine::Advertisements::Result result) {
  using R = engine::Advertisements::Result;
  if (result == R::Failed) {
    engine::log::error("Video failed to show.");
    return false;
  }
  if (result == R::Skipped) {
    engine::log::warning("Video was skipped.");
    return false;
  }
  return true;
}

}  // namespace

// The battle counters are static and outlive a scene, so each battle has to reset them here.
// AllTanksKills holds the stored total from before this battle; later writes add TanksKills to it.
void LevelManager::onCreate() {
  current = this;
  TanksKills = 0;
  TanksKillsOnWave = 0;
  LvlCompilt = 5;
  TanksLeft = 5;
  spawnsCount = 2.5f;
  TanksSpawned = 0;
  AllTanksKills = engine().store().getInt(core::keys::kTanksKills);
}

void LevelManager::onStart() {
  buildWalls(brick);
  gameoverCounter = gameoverTime;
  score = engine().store().getFloat(core::keys::kScore);
  scoreAtStart = score;
  const int scene = engine().scenes().current();
  NoLeaderboard = false;
  for (int s : kScenesWithoutLeaderboard) NoLeaderboard = NoLeaderboard || scene == s;
  adsShowNumber += 1;
  // The count goes back to 0 with the advertisement, so the next one comes five starts later.
  if (adsShowNumber == kAdsEvery) {
    adsShowNumber = 0;
    adsShowScip();
  }
}

void LevelManager::onFrame() {
  const float dt = engine().time().delta();
  // Copied before the checks below, so a battle that ends in this frame shows in gameOverPub one
  // frame later.
  gameOverPub = gameOver;

  // This check stands before the tank is replaced. When the last life is gone, the step below
  // takes lifes from 0 to -1 and still places a tank; the next frame ends the battle here and
  // turns that tank off.
  if (lifes < 0 && !gameOver) {
    GameOver();
    if (engine::Object* tank = activePlayerTank()) tank->setActive(false);
  }

  // The first tank costs a life too, if the scene has none: lifes 3 becomes 2 as it is placed.
  if (!activePlayerTank() && !gameOver) {
    lifes -= 1;
    engine().world().copy(player, playerResp.position, playerResp.angle);
    if (state::GameManager::VibrateOption == 1) engine().vibration().vibrate();
  }

  if (gameOver) {
    if (!NoLeaderboard) setActive(Leaderboard, true);
    gameoverCounter -= dt;
  }

  // The counter stays below 0 until addLife() refills it, so this block runs again on each frame
  // the screen is up. Its steps must bear repeating: Prefs() writes totals worked out from the
  // start values, not increments.
  if (gameoverCounter < 0) {
    if (NoLeaderboard) {
      setActive(gameoverScreen, true);
      Prefs();
    } else {
      setActive(Background, true);
      setActive(gameoverScreen, true);
    }
    freeze(true);
  }

  spawnDelayCounter -= dt;
  // The counter is refilled only when a spawner is placed. While the field is full it stays below
  // 0, and the next enemy enters on the first frame with room.
  if (spawnDelayCounter < 0) {
    const int onField = enemiesOnField();
    const int entries = static_cast<int>(std::min<std::size_t>(enemyResps.size(), 3));
    // With spawnsCount at 2.5, a field of 0, 1 or 2 enemies takes one more and a field of 3 does
    // not.
    if (spawnsCount > static_cast<float>(onField) && TanksSpawned != LvlCompilt && !gameOver && entries > 0 && enemy) {
      const int r = engine().random().intInclusive(0, entries - 1);
      engine().world().copy(enemy, enemyResps[static_cast<std::size_t>(r)].position, playerResp.angle);
      spawnDelayCounter = spawnDelay;
      TanksSpawned += 1;
      TanksLeft -= 1;
    }
  }

  if (defence) {
    defCounter -= dt;
    if (defCounter <= 0) {
      defence = false;
      removeWalls();
      buildWalls(brick);
    }
  }
}

void LevelManager::GameOver() {
  for (const state::SoundHandler::Channel* channel :
       {&state::SoundHandler::Music, &state::SoundHandler::stop, &state::SoundHandler::move})
    if (engine::SoundPlayer* p = channel->get()) p->pause();
  showPicture(eagle, false);
  showPicture(deadEagle, true);
  if (splash) {
    const engine::Object* base = eagle.get();
    engine().world().copy(splash, base ? base->position() : engine::Vec3{}, base ? base->angle() : 0.0f);
  }
  state::SoundHandler::PlaySound(state::SoundHandler::playerBang);
  state::SoundHandler::PlaySound(state::SoundHandler::gameOver);  // ends before the screen stops the sound
  if (state::GameManager::VibrateOption == 1) engine().vibration().vibrate();
  gameOver = true;
  // The extra-life button is offered only when the lives ran out, not when the base fell with
  // lives left, and only while Noconnection is unset.
  setActive(gameoverButonAds, lifes < 0 && !core::PrefsCheck::Noconnection);
}

// A second call while the metal walls stand starts the full defTime again and replaces damaged
// pieces.
void LevelManager::Defence() {
  defence = true;
  defCounter = defTime;
  removeWalls();
  buildWalls(metal);
}

void LevelManager::SpawnPowerup() {
  // Both coordinates are drawn before the empty check, so a call without templates still advances
  // the random sequence.
  engine::Random& random = engine().random();
  const int x = random.intInclusive(-12, 12);
  const int y = random.intInclusive(-12, 12);
  if (powerups.empty()) return;
  const int pick = random.intInclusive(0, static_cast<int>(powerups.size()) - 1);
  const engine::TemplateRef& tmpl = powerups[static_cast<std::size_t>(pick)];
  if (tmpl) engine().world().copy(tmpl, {static_cast<float>(x), static_cast<float>(y), 0}, object().angle());
  state::SoundHandler::PlaySound(state::SoundHandler::powerup);
}

void LevelManager::addLife() {
  // Without the refill, the next frame would bring the game-over screen straight back.
  gameoverCounter = gameoverTime;
  // The old tank was turned off when the lives ran out, so the next frame spends this life on a
  // new one and leaves lifes at 0.
  lifes = 1;
  setActive(gameoverScreen, false);
  if (!NoLeaderboard) {
    setActive(Leaderboard, false);
    setActive(Background, false);
    if (engine::UiLabel* label = Conected.get()) label->text = " ";
  }
  state::SoundHandler::PlayMusic(state::SoundHandler::Music);
  showPicture(eagle, true);
  showPicture(deadEagle, false);
  freeze(false);
  gameOver = false;
}

// Works in double so the difference and the limit test are exact enough for the cast: 1900 from a
// start of 1500 gives 400. A value the int cannot hold never reaches the cast.
int LevelManager::battleScore() const {
  const double points = static_cast<double>(score) - static_cast<double>(scoreAtStart);
  if (!(points > 0)) return 0;  // also NaN
  return points >= static_cast<double>(INT32_MAX) ? INT32_MAX : static_cast<int>(points);
}

void LevelManager::Prefs() {
  core::StoreChange(engine().store())
      .setFloat(core::keys::kScore, score)
      .setInt(core::keys::kTanksKills, engine::saturatingAdd(AllTanksKills, TanksKills))
      .commit();
}

void LevelManager::RestartLevel() {
  engine().scenes().requestLoad(engine().scenes().current());
  engine().store().setInt(core::keys::kTanksKills, engine::saturatingAdd(AllTanksKills, TanksKills));
}

void LevelManager::adsShowScip() {
  // The callback holds a reference rather than a bare pointer, because the scene may be gone when
  // the result arrives; the result is then dropped.
  engine::ComponentRef<LevelManager> self(this);
  engine().ads().show(kSkippablePlacement, [self](engine::Advertisements::Result result) {
    if (LevelManager* lm = self.get()) lm->HandleSkippableAdResult(result);
  });
  freeze(true);
}

void LevelManager::adsShow() {
  engine::ComponentRef<LevelManager> self(this);
  engine().ads().show("", [self](engine::Advertisements::Result result) {
    if (LevelManager* lm = self.get()) lm->HandleLifeAdResult(result);
  });
}

void LevelManager::HandleSkippableAdResult(engine::Advertisements::Result result) {
  if (!watchedToTheEnd(result)) return;
  core::StoreChange reward(engine().store());
  reward.addCoins(state::GameManager::AdsShowPrice).commit();
  engine::log::info("Video completed. User rewarded " + std::to_string(reward.getInt(core::keys::kCoins)) +
                    " credits.");
  freeze(false);
}

void LevelManager::HandleLifeAdResult(engine::Advertisements::Result result) {
  if (!watchedToTheEnd(result)) return;
  engine::log::info("Video completed. User rewarded " + std::to_string(lifes) + " credits.");
  addLife();
}

int LevelManager::enemiesOnField() const {
  // Spawners count as enemies, so one that has not yet produced its tank already takes a place on
  // the field.
  int n = engine().world().countComponents<EnemySpawner>();
  for (const engine::Object* o : engine().world().roots()) n += isLiveRoot(o, kEnemyTag) ? 1 : 0;
  return n;
}

engine::Object* LevelManager::activePlayerTank() const {
  for (engine::Object* o : engine().world().roots())
    if (isLiveRoot(o, kPlayerTag)) return o;
  return nullptr;
}

// Clears the references without removing the objects, so standing walls must go through
// removeWalls() first or they would stay on the field untracked.
void LevelManager::buildWalls(const engine::TemplateRef& piece) {
  walls = {};
  if (!piece) return;
  const std::size_t n = std::min<std::size_t>(wallPosition.size(), kMaxWalls);
  for (std::size_t i = 0; i < n; ++i)
    walls[i] = &engine().world().copy(piece, wallPosition[i].position, wallPosition[i].angle, &object());
}

void LevelManager::removeWalls() {
  for (engine::ObjectRef& wall : walls) {
    // A piece may already be gone or waiting for removal in this frame; both cases are skipped.
    if (engine::Object* o = wall.get(); o && !o->removalPending()) o->remove();
    wall = {};
  }
}

void LevelManager::setActive(const engine::ObjectRef& ref, bool active) {
  if (engine::Object* o = ref.get()) o->setActive(active);
}

void LevelManager::showPicture(const engine::ObjectRef& ref, bool shown) {
  if (engine::Object* o = ref.get())
    if (auto* sprite = o->get<engine::SpriteRenderer>()) sprite->visible = shown;
}

void LevelManager::freeze(bool frozen) {
  engine().time().setTimeScale(frozen ? 0.0f : 1.0f);
  engine().setListenerVolume(frozen ? 0.0f : 1.0f);
}

}  // namespace battle
