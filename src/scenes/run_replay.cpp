/*
 * Rebuilds a recorded battle from its log and runs it frame by frame. replayRun resets the
 * class-wide fields, builds an engine on a scratch store, has prepareRunStart put the starting
 * values in place, loads the level battle and only then calls beginRunFrames. Each frame's events
 * are fed before the frame is stepped with its recorded length. The first mismatch sets the
 * failure text and ends the replay, and the class-wide fields are reset again on the way out.
 */
#include "scenes/run_replay.h"

#include <memory>

#include "battle/level_manager.h"
#include "core/prefs_check.h"
#include "core/scene_numbers.h"
#include "engine/engine.h"
#include "engine/platform/ad_overlay.h"
#include "engine/ui/ui_button.h"
#include "levels/builtin_levels.h"
#include "levels/classic_levels.h"
#include "levels/levels.h"
#include "scenes/class_wide_fields.h"
#include "scenes/game_assets.h"
#include "scenes/scene_registry.h"
#include "state/battle_counters.h"
#include "state/level_set.h"
#include "state/wave_counters.h"

namespace scenes {

namespace {

// A replay never reaches the network.
class NoNetwork : public engine::HttpClient {
 public:
  Response get(const std::string&, std::size_t) override { return {false, 0, {}, "a replay has no network"}; }
};

std::unique_ptr<engine::Advertisements> advertisementsFor(online::RunAds ads) {
  using R = engine::Advertisements::Result;
  switch (ads) {
    case online::RunAds::Finished: return std::make_unique<engine::AnsweringAdvertisements>(R::Finished);
    case online::RunAds::Skipped: return std::make_unique<engine::AnsweringAdvertisements>(R::Skipped);
    case online::RunAds::Failed: return std::make_unique<engine::AnsweringAdvertisements>(R::Failed);
    // Overlay leaves the switch, so the return below also covers a number outside the enum.
    case online::RunAds::Overlay: break;
  }
  return std::make_unique<engine::OverlayAdvertisements>();
}

void storeStart(engine::Store& store, const online::RunStart& s) {
  store.setInt("MoveSpeed", s.moveSpeed);
  store.setInt("Lifes", s.lifes);
  store.setInt("PowerupChance", s.powerupChance);
  store.setInt("Stars", s.stars);
  store.setInt("Kaska", s.kaska);
  store.setInt("Timer", s.timer);
  store.setInt("Lopata", s.lopata);
  store.setInt("Bomba", s.bomba);
  store.setInt("LifePowerUp", s.lifePowerUp);
  store.setFloat("Score", s.score);
  store.setInt("LevelToLoad", s.level);
  // The only value here that does not come from the log.
  store.setInt("VibrateOption", 0);
}

// The level as the level page chooses it: the set's flag, its grid, "LevelToLoad" (stored above).
bool chooseLevel(const online::RunStart& s) {
  // Set 0 is the classic set; any other number counts as the new one.
  const bool classic = s.set == 0;
  const auto grid = levels::resolvedLevel(classic ? levels::LevelSet::Classic : levels::LevelSet::New, s.level);
  // The grid is looked up before anything is assigned, so an unknown level leaves the set flag and
  // both grids as they were.
  if (!grid) return false;
  state::chooseLevelSet(classic ? state::BuiltinSet::Classic : state::BuiltinSet::New);
  if (classic)
    levels::ClassicLevels::classicLevel = *grid;
  else
    levels::Levels::NewLevel = *grid;
  return true;
}

}  // namespace

bool prepareRunStart(engine::Engine& engine, const online::RunStart& s) {
  storeStart(engine.store(), s);
  // On false the store already holds the start values, but the flags, counts and input below are
  // untouched.
  if (!chooseLevel(s)) return false;
  core::PrefsCheck::Noconnection = s.offline;
  engine.ads().setOnline(!s.adsOffline);
  state::WaveController::timer = s.waveTimer;
  state::LevelManager::adsShowNumber = s.adsShown;
  engine.input().restore(s.input);
  return true;
}

void beginRunFrames(engine::Engine& engine, const online::RunStart& s) {
  // Reseeding after the load discards any random numbers drawn while the scene was built, so the
  // first frame starts from the seed itself.
  engine.random().reseed(s.seed);
  engine.time().setStepClock(s.stepClock);
  engine.time().setTimeScale(s.timeScale);
}

ReplayOutcome replayRun(const online::RunLog& log, const std::filesystem::path& storeFile) {
  const online::RunStart& s = log.start;
  ReplayOutcome out;
  resetClassWideFields();
  engine::Engine::Services services;
  services.store = engine::Store::open(storeFile);
  services.store->beginScratch();
  services.seed = s.seed;
  services.language = std::make_unique<engine::FixedSystemLanguage>("English");
  services.http = std::make_unique<NoNetwork>();
  services.ads = advertisementsFor(s.ads);
  engine::Engine engine(std::move(services));
  registerScenes(engine.scenes());
  registerGameSounds(engine);  // sounds' lengths decide when they have played; no device plays them
  engine.setScreenSize({static_cast<float>(s.screenWidth), static_cast<float>(s.screenHeight)});
  if (!prepareRunStart(engine, s)) {
    out.failure = "no such built-in level";
    resetClassWideFields();
    return out;
  }
  engine.loadScene(core::LevelBattle);
  // The cast gives null both when no battle is current and when the current one is of another
  // type.
  auto* battle = dynamic_cast<battle::LevelManager*>(actors::BattleController::current.get());
  if (!battle) {
    // A failure set here does not return: the loop stops at its first check, and a battle that did
    // start still gives its result below.
    out.failure = "the level battle did not start";
  } else if (state::LevelManager::lifes != s.lives) {
    out.failure = "the spare lives at the start do not follow from the upgrades";
  }
  beginRunFrames(engine, s);

  // Index into the one flat event list, carried across frames: frames with 2, 0 and 1 events take
  // entries 0 and 1, none, then entry 2.
  std::size_t next = 0;
  for (const online::RunFrame& frame : log.frames) {
    if (!out.failure.empty()) break;
    // Checked before the frame runs, so a battle that ends in the log's last frame passes. If it
    // ends in frame 300 of 301, the next pass reports frame 300.
    if (battle->freezesTime()) {
      out.failure = "the battle ended at frame " + std::to_string(out.frames) + ", before the log did";
      break;
    }
    for (std::uint32_t i = 0; i < frame.events && out.failure.empty(); ++i) {
      const online::RunEvent& e = log.events[next++];
      switch (e.kind) {
        case online::RunEvent::Kind::Input: engine.input().feed(e.input); break;
        case online::RunEvent::Kind::Stick: engine.input().setStick(e.value); break;
        case online::RunEvent::Kind::Screen: engine.setScreenSize(e.value); break;
        case online::RunEvent::Kind::Click: {
          engine::Object* o = engine.world().find(e.name);
          engine::UiButton* button = o ? o->get<engine::UiButton>() : nullptr;
          if (!button) {
            // out.frames counts finished frames, hence the + 1 for the one being prepared.
            out.failure = "frame " + std::to_string(out.frames + 1) + " clicks a button that is not there";
            break;
          }
          button->click();
          break;
        }
      }
    }
    // The break in the Click case leaves only the switch; the loop condition then ends the events,
    // and this check keeps the frame from running.
    if (!out.failure.empty()) break;
    engine.frame(frame.step);
    ++out.frames;
    // Only the address is compared, as the old battle may be gone. Clearing the pointer keeps the
    // code after the loop from using it.
    if (actors::BattleController::current.get() != battle) {
      out.failure = "the battle was left at frame " + std::to_string(out.frames);
      battle = nullptr;
      break;
    }
  }
  if (battle) {
    out.result = online::currentBattleResult(s.score);
    if (out.failure.empty() && !battle->freezesTime()) out.failure = "the log ends before the battle does";
  }
  resetClassWideFields();
  return out;
}

}  // namespace scenes
