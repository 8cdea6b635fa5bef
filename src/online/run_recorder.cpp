/*
 * Turns live play into one RunLog at a time. The optional log_ is the switch: start() fills it
 * when afterFrame() meets a new battle, and while it is empty fed(), clicked() and beforeFrame()
 * do nothing. Events gather through push(), and beforeFrame() closes the group by storing their
 * count beside the frame's step. afterFrame() then decides from the battle's object id and its
 * frozen state whether to begin, drop or hand over the log.
 */
#include "online/run_recorder.h"

#include <algorithm>
#include <cmath>

#include "battle/level_manager.h"
#include "core/prefs_check.h"
#include "core/scene_numbers.h"
#include "engine/world/game_time.h"
#include "state/battle_counters.h"
#include "state/level_set.h"
#include "state/wave_counters.h"

namespace online {

namespace {

bool knownKey(const std::string& name) {
  return std::find(kRunLogKeys.begin(), kRunLogKeys.end(), name) != kRunLogKeys.end();
}

// The battle controller of scene 8 in the world in play, or null.
battle::LevelManager* levelBattle(engine::Engine& engine) {
  if (engine.inSideWorld() || engine.scenes().current() != core::LevelBattle) return nullptr;
  return dynamic_cast<battle::LevelManager*>(actors::BattleController::current.get());
}

}  // namespace

RunResult currentBattleResult(float startScore) {
  using state::LevelManager;
  // The current wave counts only once its kills reach the quota: at wavenum 3 the result is 2
  // waves, or 3 when TanksKillsOnWave has reached LvlCompilt. The max below keeps wavenum 0 from
  // giving -1.
  const bool waveDone = LevelManager::TanksKillsOnWave >= LevelManager::LvlCompilt;
  RunResult r;
  r.waves = std::max(0, state::WaveController::wavenum - 1 + (waveDone ? 1 : 0));
  r.kills = LevelManager::TanksKills;
  r.score = std::llround(static_cast<double>(LevelManager::score) - static_cast<double>(startScore));
  return r;
}

RunRecorder::RunRecorder(engine::Engine& engine, RunAds ads, SeedSource seedForBattle, Ended ended)
    : engine_(engine), ads_(ads), seedForBattle_(std::move(seedForBattle)), ended_(std::move(ended)) {
  engine_.input().setObserver(this);
}

RunRecorder::~RunRecorder() { engine_.input().setObserver(nullptr); }

void RunRecorder::push(RunEvent event) {
  log_->events.push_back(std::move(event));
  ++waiting_;
}

void RunRecorder::fed(const engine::InputEvent& event) {
  if (!log_) return;
  const bool keyEvent = event.kind == engine::InputEvent::KeyDown || event.kind == engine::InputEvent::KeyUp;
  if (keyEvent && !knownKey(event.key)) return;  // no game code can ask for a name outside the table
  RunEvent e;
  e.input = event;
  // The byte format has no field for the source, so any other value would be lost in encoding and
  // the parsed log would no longer equal this one.
  e.input.source = engine::InputSource::Player;
  push(std::move(e));
}

void RunRecorder::clicked(const std::string& name) {
  if (!log_) return;
  RunEvent e;
  e.kind = RunEvent::Kind::Click;
  e.name = name;
  push(std::move(e));
}

void RunRecorder::beforeFrame(float step) {
  if (!log_) return;
  const engine::Vec2 stick = engine_.input().stick();
  // The stick is polled state, so only a change is logged, after whatever was fed for this frame.
  if (stick != stick_) {
    RunEvent e;
    e.kind = RunEvent::Kind::Stick;
    e.value = stick_ = stick;
    push(std::move(e));
  }
  const engine::Vec2 screen = engine_.screenSize();
  if (screen != screen_) {
    RunEvent e;
    e.kind = RunEvent::Kind::Screen;
    e.value = screen_ = screen;
    push(std::move(e));
  }
  // The engine clamps the step the same way: the log holds what the simulation consumed.
  log_->frames.push_back({std::clamp(step, 0.0f, engine::GameTime::kMaxFrameSeconds), waiting_});
  // The next frame counts from zero: two keys and a stick change before this one gave it events =
  // 3.
  waiting_ = 0;
}

void RunRecorder::start() {
  engine::Store& store = engine_.store();
  RunLog log;
  RunStart& s = log.start;
  // Only a battle on a level of one set has a board (as the leaderboard panel chooses it).
  const int classic = state::ClassicLevels::classiclevelload, fresh = state::Levels::newlevelload;
  // The sum alone is not enough: 2 and -1 also add up to 1, so classic must itself be 0 or 1.
  if (classic + fresh != 1 || (classic != 1 && classic != 0)) return;
  s.set = fresh == 1 ? 1 : 0;
  s.level = store.getInt("LevelToLoad");
  if (s.level < 1 || s.level > (s.set == 0 ? 45 : 15)) return;
  s.seed = seedForBattle_ ? seedForBattle_() : engine_.random().seed();
  s.moveSpeed = store.getInt("MoveSpeed");
  s.lifes = store.getInt("Lifes");
  s.powerupChance = store.getInt("PowerupChance");
  s.stars = store.getInt("Stars");
  s.kaska = store.getInt("Kaska");
  s.timer = store.getInt("Timer");
  s.lopata = store.getInt("Lopata");
  s.bomba = store.getInt("Bomba");
  s.lifePowerUp = store.getInt("LifePowerUp");
  s.lives = state::LevelManager::lifes;
  s.score = store.getFloat("Score");
  s.waveTimer = state::WaveController::timer;
  s.adsShown = state::LevelManager::adsShowNumber;
  s.offline = core::PrefsCheck::Noconnection;
  s.adsOffline = !engine_.ads().online();
  s.ads = ads_;
  const engine::Vec2 screen = engine_.screenSize();
  s.screenWidth = static_cast<int>(screen.x);
  s.screenHeight = static_cast<int>(screen.y);
  s.stepClock = engine_.time().stepClock();
  s.timeScale = engine_.time().timeScale();
  s.input = engine_.input().carry();
  // The log stores keys as indices into kRunLogKeys, so a name outside it could not be written.
  std::erase_if(s.input.held, [](const std::string& key) { return !knownKey(key); });
  std::erase_if(s.input.pending, [](const engine::InputEvent& e) {
    return (e.kind == engine::InputEvent::KeyDown || e.kind == engine::InputEvent::KeyUp) && !knownKey(e.key);
  });
  for (engine::InputEvent& e : s.input.pending) e.source = engine::InputSource::Player;
  // These baselines keep the first beforeFrame() from logging the carried-in stick and screen size
  // as changes.
  stick_ = s.input.stick;
  screen_ = screen;
  waiting_ = 0;
  log_ = std::move(log);
  // Needed even when the seed came from this generator, since earlier draws have already moved it
  // on.
  engine_.random().reseed(s.seed);
}

void RunRecorder::afterFrame() {
  battle::LevelManager* battle = levelBattle(engine_);
  if (!battle) {
    // A side world keeps both fields, so coming back to the same battle is not taken for a new
    // one.
    if (!engine_.inSideWorld()) {
      log_.reset();  // the battle was left before it ended
      battle_.reset();
    }
    return;
  }
  const engine::ObjectId id = battle->object().id();
  if (battle_ != id) {
    // Noted before the started() check, so a battle first seen already under way, or refused by
    // start(), is not tried again on later frames.
    battle_ = id;
    log_.reset();
    if (!battle->started()) start();
    return;
  }
  if (log_ && battle->freezesTime()) {
    RunLog log = std::move(*log_);
    // Emptied before the callback, so recording() is already false inside it and later frozen
    // frames cannot report the battle twice.
    log_.reset();
    if (ended_) ended_(log, currentBattleResult(log.start.score));
  }
}

}  // namespace online
