/*
 * Plays whichever battle controller is current and writes down how the battle went. beforeFrame
 * first settles which battle it is in, opening or closing a record when the controller changes;
 * then it takes a sight of the field, refreshes the record, asks the bot for a move and turns that
 * into key changes and button clicks. The running battle's record is the last in battles_, so
 * updateRecord needs startBattle to have run.
 */
#include "autoplay/autoplay.h"

#include <cmath>

#include "actors/battle_controller.h"
#include "actors/tank_moves.h"
#include "core/powerup_kinds.h"
#include "core/scene_numbers.h"
#include "core/stored_keys.h"
#include "engine/ui/ui_button.h"
#include "state/battle_counters.h"
#include "state/level_set.h"
#include "state/wave_counters.h"

namespace autoplay {

namespace {

const char* keyOf(int direction) {
  switch (direction) {
    case actors::kDirUp: return "up";
    case actors::kDirDown: return "down";
    case actors::kDirLeft: return "left";
    case actors::kDirRight: return "right";
    default: return nullptr;
  }
}

// The scene decides first: the random and custom scenes never look at the classic and new flags.
// With both flags set, classic wins.
std::string levelName(engine::Engine& engine) {
  const int scene = engine.scenes().current();
  if (scene == core::RandomLevel) return "random";
  if (scene == core::CustomBattle)
    return "custom " + std::to_string(engine.store().getInt(core::keys::kLevelsEditLoad));
  const std::string n = std::to_string(engine.store().getInt(core::keys::kLevelToLoad));
  if (state::ClassicLevels::classiclevelload == 1) return "classic " + n;
  if (state::Levels::newlevelload == 1) return "new " + n;
  return "none";
}

}  // namespace

std::string formatRecord(const BattleRecord& r) {
  const std::string level = r.level.find(' ') == std::string::npos ? r.level : "\"" + r.level + "\"";
  return "scene=" + std::to_string(r.scene) + " level=" + level + " seed=" + std::to_string(r.seed) +
         " waves=" + std::to_string(r.wavesCleared) + " kills=" + std::to_string(r.kills) +
         " lives=" + std::to_string(r.livesUsed) + " score=" + std::to_string(r.score) +
         " coins=" + std::to_string(r.coinsEarned) + " frames=" + std::to_string(r.frames);
}

std::string Autoplay::report() const {
  std::string out;
  for (const BattleRecord& r : battles_) out += formatRecord(r) + "\n";
  return out;
}

void Autoplay::startBattle(engine::Engine& engine, engine::ObjectId controller) {
  battle_ = controller;
  running_ = true;
  bot_ = Bot{};
  watch_.reset();
  hadTank_ = false;
  BattleRecord r;
  r.scene = engine.scenes().current();
  r.level = levelName(engine);
  r.seed = engine.random().seed();
  battles_.push_back(r);
}

void Autoplay::updateRecord() {
  using state::LevelManager;
  using state::WaveController;
  BattleRecord& r = battles_.back();
  const bool waveDone = LevelManager::TanksKillsOnWave >= LevelManager::LvlCompilt;
  // The current wave counts as cleared only once its kills reach the target: with wavenum 3 this
  // gives 2 before and 3 after. With wavenum 0 the -1 is held at 0.
  r.wavesCleared = std::max(0, WaveController::wavenum - 1 + (waveDone ? 1 : 0));
  r.kills = LevelManager::TanksKills;
  r.score = std::llround(LevelManager::score);
  r.coinsEarned = WaveController::coinsearn;
}

// Forgets battle_ too, so a later beforeFrame in the same battle opens a new record.
void Autoplay::finish() {
  if (running_) updateRecord();
  running_ = false;
  battle_.reset();
}

void Autoplay::release(engine::Input& input) {
  for (const std::string& key : held_) input.keyUp(key, source_);
  held_.clear();
}

// Sends only the changes against held_, so a direction kept for many frames is a single key down.
// Direction 0 has no key and lets go of the one held.
void Autoplay::hold(engine::Input& input, int direction, bool fire) {
  const char* wanted = keyOf(direction);
  for (const char* key : {"up", "down", "left", "right"}) {
    const bool want = wanted && std::string(wanted) == key;
    const bool has = held_.count(key) != 0;
    if (want && !has) {
      input.keyDown(key, source_);
      held_.insert(key);
    } else if (!want && has) {
      input.keyUp(key, source_);
      held_.erase(key);
    }
  }
  // A shot is a fresh press: the key goes up for a frame between two shots.
  if (held_.count("space")) {
    // With fire wanted on every frame, space goes down, up, down; a request that falls on the up
    // frame is dropped.
    input.keyUp("space", source_);
    held_.erase("space");
  } else if (fire) {
    input.keyDown("space", source_);
    held_.insert("space");
  }
}

void Autoplay::beforeFrame(engine::Engine& engine) {
  engine::Input& input = engine.input();
  const actors::BattleController* controller = actors::BattleController::current.get();
  if (source_ == engine::InputSource::Player && engine.inSideWorld()) controller = nullptr;
  if (!controller) {
    if (running_) finish();
    battle_.reset();
    release(input);
    return;
  }
  const engine::ObjectId id = controller->object().id();
  if (battle_ != id) {
    if (running_) finish();
    startBattle(engine, id);
  }
  if (!running_) {
    release(input);
    return;
  }

  BattleRecord& record = battles_.back();
  ++record.frames;
  const float seconds = engine.time().delta();
  const FieldSight& sight = watch_.look(engine.world(), seconds);
  updateRecord();
  // At the end the battle takes the last tank off the field itself: that is no life lost.
  if (controller->gameOver) {
    record.over = true;
    // battle_ keeps its id, so later frames with the same controller stop at the running_ check
    // instead of starting a second record.
    running_ = false;
    release(input);
    return;
  }
  // Counts the frame the tank vanishes, not the frames without it. hadTank_ starts false, so
  // waiting for the first tank costs no life.
  if (hadTank_ && !sight.hasPlayer) ++record.livesUsed;
  hadTank_ = sight.hasPlayer;

  const BotMove move = bot_.decide(sight, seconds);
  hold(input, move.direction, move.fire);
  // A button missing from the world is passed over; the keys are already set by then.
  if (move.stock >= 0)
    if (engine::Object* o =
            engine.world().find(std::string(core::kPowerups[static_cast<std::size_t>(move.stock)].battleButton)))
      if (auto* button = o->get<engine::UiButton>()) {
        if (onClick) onClick(o->name());
        button->click();
      }
}

}  // namespace autoplay
