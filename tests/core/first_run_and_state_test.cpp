// First-run defaults, the global state copies and the navigation handlers.
#include <gtest/gtest.h>

#include "battle/level_manager.h"
#include "core/functions.h"
#include "core/game_manager.h"
#include "core/prefs_check.h"
#include "core/reset_audio_and_game_speed.h"
#include "core/scene_numbers.h"
#include "engine/scripts/store_dump.h"
#include "harness/harness.h"
#include "scenes/scene_registry.h"
#include "state/battle_counters.h"

using testing_support::Harness;

namespace {

// One line per key, with name, kind and value separated by tabs and the keys in alphabetical
// order. The tests compare the whole text, so a new default has to be added at its sorted place.
const char* const kFirstRunStore =
    "Bomba\tint\t5\n"
    "ClassicLevels\tint\t1\n"
    "Coins\tint\t50\n"
    "Kaska\tint\t5\n"
    "LifePowerUp\tint\t5\n"
    "Lifes\tint\t1\n"
    "Lopata\tint\t5\n"
    "MoveSpeed\tint\t1\n"
    "Music\tfloat\t1\n"
    "NewLevels\tint\t1\n"
    "PowerupChance\tint\t1\n"
    "SoundEffects\tfloat\t1\n"
    "Stars\tint\t1\n"
    "Timer\tint\t5\n"
    "VibrateOption\tint\t1\n";

// What a first start of any scene stores: the defaults and the language the text library chose
// from the device (English in the harness).
const std::string kFirstStartStore = [] {
  // The language line goes in before "Lopata" because the dump is sorted and "LoadLanguage" falls
  // between "Lifes" and "Lopata".
  std::string s = kFirstRunStore;
  s.insert(s.find("Lopata"), "LoadLanguage\tstring\tEN\n");
  return s;
}();

// The whole store is formatted, so a key too many fails a comparison just as an absent one does.
std::string dump(Harness& h) { return engine::formatStoreDump(h.store().entries()); }

}  // namespace

TEST(FirstRun, AnEmptyStoreGetsExactlyTheFifteenDefaults) {
  Harness h(false);
  // No frame is stepped before the dump is read: adding the component is enough to write the
  // defaults.
  h.world().create("Boot").add<core::PrefsCheck>();
  EXPECT_EQ(dump(h), kFirstRunStore);
}

TEST(FirstRun, EveryScenePutsTheDefaultsInPlaceWhenItOpensFirst) {
  for (const scenes::SceneRow& row : scenes::sceneRows()) {
    // Each scene gets a harness of its own. With a shared store the first scene would write the
    // defaults and hide a later one that does not.
    Harness h;
    h.load(row.number);
    EXPECT_EQ(dump(h), kFirstStartStore) << "scene " << row.name;
  }
}

TEST(FirstRun, PresentKeysKeepTheirValuesWhateverTheyAre) {
  Harness h;
  // 0 is also what an unset number might look like, so this shows that the defaults depend on
  // whether the key is there and not on its value.
  h.store().setInt("Coins", 0);
  h.store().setInt("Stars", 99);         // out of range: still kept
  h.store().setString("Music", "loud");  // another kind: still present, still kept
  h.load(core::Menu);
  EXPECT_EQ(h.store().getInt("Coins"), 0);
  EXPECT_EQ(h.store().getInt("Stars"), 99);
  EXPECT_EQ(h.store().getString("Music"), "loud");
  EXPECT_EQ(h.store().getInt("Kaska"), 5);

  // A second PrefsCheck in the same run changes nothing either.
  h.store().setInt("Kaska", 2);
  h.world().create("again").add<core::PrefsCheck>();
  EXPECT_EQ(h.store().getInt("Kaska"), 2);
  EXPECT_EQ(h.store().entries().size(), 16u) << "the fifteen and the language";
}

TEST(FirstRun, DefaultsSurviveARestartAndAreNotWrittenAgain) {
  Harness h;
  h.load(core::Menu);
  // 7 differs from the default of 50, so defaults written a second time after the restart would
  // show.
  h.store().setInt("Coins", 7);
  h.restart();
  h.load(core::Menu);
  EXPECT_EQ(h.store().getInt("Coins"), 7);
}

TEST(GameState, SettingsAreLoadedWhenTheComponentIsCreated) {
  struct Case {
    int powerupLevel;
    float expectedChance;
  };
  // The chance is the stored level times 3 plus 10: level 1 gives 13, level 10 gives 40, and level
  // 0 still leaves 10.
  for (Case c : {Case{1, 13.0f}, Case{10, 40.0f}, Case{0, 10.0f}}) {
    Harness h;
    h.store().setInt("PowerupChance", c.powerupLevel);
    h.store().setInt("Lifes", 4);
    h.store().setFloat("SoundEffects", 0.25f);
    h.store().setFloat("Music", 0.5f);
    h.store().setInt("VibrateOption", 0);
    // The settings have to be in the store before this load, because they are read when the
    // component is created. No frame is stepped before the checks, so a read put off to the first
    // frame would fail them.
    h.load(core::Menu);
    EXPECT_EQ(core::GameManager::PowerupChance, c.expectedChance);
    EXPECT_EQ(state::LevelManager::lifes, 4);
    EXPECT_EQ(core::GameManager::SoundEffects, 0.25f);
    EXPECT_EQ(core::GameManager::Music, 0.5f);
    EXPECT_EQ(core::GameManager::VibrateOption, 0);
  }
}

TEST(GameState, CoinsAndStockFollowTheStoreFromTheNextFrame) {
  Harness h;
  h.load(core::Menu);
  h.step();
  EXPECT_EQ(core::GameManager::Kaska, 5);
  // Writing to the store does not touch the static copies. They are refreshed once per frame, so
  // code that reads GameManager in the same frame still sees the old numbers.
  h.store().setInt("Kaska", 6);
  h.store().setInt("Coins", 123);
  h.store().setInt("LifePowerUp", 0);
  EXPECT_EQ(core::GameManager::Kaska, 5) << "the copy lags one frame";
  h.step();
  EXPECT_EQ(core::GameManager::Kaska, 6);
  EXPECT_EQ(core::GameManager::Coins, 123);
  EXPECT_EQ(core::GameManager::LifePowerUp, 0);
}

TEST(Navigation, AddcointAddsTwentyAndStoresTheBalanceAtOnce) {
  Harness h;
  h.load(core::Menu);
  h.step();
  auto* functions = h.find<core::Functions>();
  ASSERT_NE(functions, nullptr);
  // The balance goes 70, 90, 110 from the default of 50. Addcoint has to write the store as well
  // as the static copy: if it changed the copy alone, the refresh in the next frame would put the
  // old balance back.
  for (int press = 1; press <= 3; ++press) {
    functions->Addcoint();
    EXPECT_EQ(core::GameManager::Coins, 50 + 20 * press);
    EXPECT_EQ(h.store().getInt("Coins"), 50 + 20 * press);
    h.step();
    EXPECT_EQ(core::GameManager::Coins, 50 + 20 * press) << "the refresh reads the same value back";
  }
}

TEST(Navigation, EachHandlerLoadsItsSceneAfterTheFrame) {
  using Handler = void (core::Functions::*)();
  // The handlers are called through member pointers, so a new one needs just a row here.
  struct Case {
    Handler handler;
    int expectedScene;
  };
  const Case cases[] = {
      {&core::Functions::LoadMenu, core::Menu},
      {&core::Functions::LoadTankUpgrade, core::TankUpgrade},
      {&core::Functions::LoadPowerups, core::Powerups},
      {&core::Functions::LoadOptions, core::Options},
      {&core::Functions::LoadRandomLevel, core::RandomLevel},
      {&core::Functions::LoadClassicLevels, core::ClassicLevelSelect},
      {&core::Functions::LoadNewLevels, core::NewLevelSelect},
      {&core::Functions::LoadCustomLevels, core::CustomLevelSelect},
  };
  for (const Case& c : cases) {
    Harness h;
    // The custom battle is the starting point because no handler in the table leads to it, so each
    // expected scene is a real change.
    h.load(core::CustomBattle);
    h.step();
    (h.find<core::Functions>()->*c.handler)();
    EXPECT_EQ(h.engine().scenes().current(), core::CustomBattle) << "nothing happens before the frame ends";
    h.step();
    EXPECT_EQ(h.engine().scenes().current(), c.expectedScene);
  }
}

TEST(Navigation, LoadLevelsIntAndRestartUseTheirSceneNumbers) {
  Harness h;
  h.load(core::Menu);
  h.step();
  auto* f = h.find<core::Functions>();
  // LoadLevelsINT takes its target from this field, so it must be set before the call.
  f->INT = core::LevelEditor;
  f->LoadLevelsINT();
  h.step();
  EXPECT_EQ(h.engine().scenes().current(), core::LevelEditor);

  h.load(core::CustomBattle);
  h.step();
  const engine::ObjectId before = h.object("GameManager")->id();  // an address may be reused
  h.find<core::Functions>()->RestartLevel();
  h.step();
  EXPECT_EQ(h.engine().scenes().current(), core::CustomBattle);
  EXPECT_NE(h.object("GameManager")->id(), before) << "the scene is built anew";
}

TEST(Navigation, AFrozenBattleIsUndoneBeforeTheNextScreensFirstFrame) {
  Harness h;
  h.load(core::LevelBattle);
  h.step();
  // Lost: the game-over screen holds time and sound at 0.
  auto* lm = h.find<battle::LevelManager>();
  lm->GameOver();
  // The division is cut to whole frames, and the three extra ones make sure that the game-over
  // time has fully passed.
  h.step(static_cast<int>(lm->gameoverTime / Harness::kFrameSeconds) + 3);
  ASSERT_EQ(h.engine().time().timeScale(), 0.0f);
  ASSERT_EQ(h.engine().listenerVolume(), 0.0f);
  // The load is asked for while the time scale is 0. It still happens, because it waits for the
  // end of a frame and not for game time.
  h.find<core::Functions>()->LoadMenu();
  h.step();
  EXPECT_EQ(h.engine().time().timeScale(), 0.0f) << "both stay frozen across the load itself";
  // The new scene already holds the component that lifts the freeze, but time and sound are still
  // at 0. They return to 1 during the next step, the first frame of the new screen.
  EXPECT_NE(h.find<core::ResetAudioAndGameSpeed>(), nullptr);
  h.step();
  EXPECT_EQ(h.engine().time().timeScale(), 1.0f);
  EXPECT_EQ(h.engine().listenerVolume(), 1.0f);
}
