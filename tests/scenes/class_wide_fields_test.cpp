// A started harness is a fresh process: whatever an earlier game left in the class-wide fields,
// the new one begins with their start values.
#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <tuple>
#include <type_traits>

#include "actors/battle_controller.h"
#include "actors/ui_input.h"
#include "battle/level_manager.h"
#include "core/prefs_check.h"
#include "core/scene_numbers.h"
#include "editor/create_level_board.h"
#include "editor/ui_loader_level.h"
#include "editor/ui_play_edit_toggle.h"
#include "editor/ui_save_level_manager.h"
#include "harness/harness.h"
#include "levels/classic_levels.h"
#include "levels/levels.h"
#include "scenes/class_wide_fields.h"
#include "scenes/class_wide_list.h"
#include "settings/ui_music_play.h"
#include "state/battle_counters.h"
#include "state/global_state.h"
#include "state/level_set.h"
#include "text/text_library.h"
#include "text/text_tables.h"

namespace {

using testing_support::Harness;

// Checks that the class-wide fields return to their start values when a harness is built, when one
// restarts, and when a snapshot is restored. A table pairs each field with a function that spoils
// it and one that tests for the start value. Each test first plays the menu and spoils the fields
// through dirtyEverything, then triggers one kind of reset and walks the same table again with
// expectStartValues. The fields are shared by the whole process, so the tests depend on the order
// of these steps and not on which harness object is asked.
struct Field {
  const char* name;
  std::function<void()> dirty;  // leaves a value other than the start value
  // Compares with the start value written out in the table, so a changed start value in the game
  // must be changed here as well.
  std::function<bool()> atStart;
};

// One changed cell is enough: the grid fields are compared as a whole with a default LevelGrid, so
// the 9 at [3][4] makes them unequal.
levels::LevelGrid filledGrid() {
  levels::LevelGrid grid;
  grid.cells[3][4] = 9;
  return grid;
}

// Every class-wide field, dirtied and checked one by one. The menu has already run, so the
// text library and the menu music have set theirs from the game itself.
const std::vector<Field>& fields() {
  using state::GameManager;
  using state::LevelManager;
  // The lambdas capture nothing and read the fields when called, so one table serves every
  // harness. Start values are not all zero: LvlCompilt begins at 5, and a reset that merely
  // cleared the fields would fail there. LvlString and regime must be unset, which an empty text
  // would not satisfy. The two entries with an empty first function, TextLibrary::load and
  // UI_MusicPlay::Misic, rely on the menu having run. A new class-wide field needs an entry here,
  // or the field-by-field checks pass it by.
  static const std::vector<Field> list = {
      {"GameManager::Coins", [] { GameManager::Coins = 7; }, [] { return GameManager::Coins == 0; }},
      {"GameManager::Kaska", [] { GameManager::Kaska = 7; }, [] { return GameManager::Kaska == 0; }},
      {"GameManager::Timer", [] { GameManager::Timer = 7; }, [] { return GameManager::Timer == 0; }},
      {"GameManager::Lopata", [] { GameManager::Lopata = 7; }, [] { return GameManager::Lopata == 0; }},
      {"GameManager::Bomba", [] { GameManager::Bomba = 7; }, [] { return GameManager::Bomba == 0; }},
      {"GameManager::LifePowerUp", [] { GameManager::LifePowerUp = 7; }, [] { return GameManager::LifePowerUp == 0; }},
      {"GameManager::SoundEffects", [] { GameManager::SoundEffects = 0.5f; },
       [] { return GameManager::SoundEffects == 0.0f; }},
      {"GameManager::Music", [] { GameManager::Music = 0.5f; }, [] { return GameManager::Music == 0.0f; }},
      {"GameManager::PowerupChance", [] { GameManager::PowerupChance = 40.0f; },
       [] { return GameManager::PowerupChance == 0.0f; }},
      {"GameManager::VibrateOption", [] { GameManager::VibrateOption = 1; },
       [] { return GameManager::VibrateOption == 0; }},
      {"LevelManager::LvlCompilt", [] { LevelManager::LvlCompilt = 25; }, [] { return LevelManager::LvlCompilt == 5; }},
      {"LevelManager::TanksKillsOnWave", [] { LevelManager::TanksKillsOnWave = 3; },
       [] { return LevelManager::TanksKillsOnWave == 0; }},
      {"LevelManager::TanksLeft", [] { LevelManager::TanksLeft = 3; }, [] { return LevelManager::TanksLeft == 0; }},
      {"LevelManager::TanksKills", [] { LevelManager::TanksKills = 3; }, [] { return LevelManager::TanksKills == 0; }},
      {"LevelManager::TanksSpawned", [] { LevelManager::TanksSpawned = 3; },
       [] { return LevelManager::TanksSpawned == 0; }},
      {"LevelManager::spawnsCount", [] { LevelManager::spawnsCount = 4.0f; },
       [] { return LevelManager::spawnsCount == 0.0f; }},
      {"LevelManager::gameOverPub", [] { LevelManager::gameOverPub = true; },
       [] { return !LevelManager::gameOverPub; }},
      {"LevelManager::lifes", [] { LevelManager::lifes = 3; }, [] { return LevelManager::lifes == 0; }},
      {"LevelManager::score", [] { LevelManager::score = 300.0f; }, [] { return LevelManager::score == 0.0f; }},
      {"LevelManager::adsShowNumber", [] { LevelManager::adsShowNumber = 4; },
       [] { return LevelManager::adsShowNumber == 0; }},
      {"chosen level set", [] { state::chooseLevelSet(state::BuiltinSet::Classic); },
       [] { return state::ClassicLevels::classiclevelload == 0 && state::Levels::newlevelload == 0; }},
      {"Levels::newlevelload", [] { state::Levels::newlevelload = 1; },
       [] { return state::Levels::newlevelload == 0; }},
      {"ClassicLevels::classicLevel", [] { levels::ClassicLevels::classicLevel = filledGrid(); },
       [] { return levels::ClassicLevels::classicLevel == levels::LevelGrid{}; }},
      {"Levels::NewLevel", [] { levels::Levels::NewLevel = filledGrid(); },
       [] { return levels::Levels::NewLevel == levels::LevelGrid{}; }},
      {"CreateLevelBoard::CreateLevel", [] { levels::CreateLevelBoard::CreateLevel = filledGrid(); },
       [] { return levels::CreateLevelBoard::CreateLevel == levels::LevelGrid{}; }},
      {"CreateLevelBoard::LvlString", [] { levels::CreateLevelBoard::LvlString = "1/2/"; },
       [] { return !levels::CreateLevelBoard::LvlString; }},
      {"Ui_LoaderLevel::LevelToSave", [] { levels::Ui_LoaderLevel::LevelToSave = 4; },
       [] { return levels::Ui_LoaderLevel::LevelToSave == 0; }},
      {"UI_SaveLevelManager::regime", [] { levels::UI_SaveLevelManager::regime = "SaveLevel"; },
       [] { return !levels::UI_SaveLevelManager::regime; }},
      {"Ui_PlayEdit_Toggle::CustumChange", [] { levels::Ui_PlayEdit_Toggle::CustumChange = 1; },
       [] { return levels::Ui_PlayEdit_Toggle::CustumChange == 0; }},
      {"PrefsCheck::Noconnection", [] { core::PrefsCheck::Noconnection = true; },
       [] { return !core::PrefsCheck::Noconnection; }},
      {"TextLibrary::load", [] {}, [] { return text::TextLibrary::load == nullptr; }},
      {"TextLibrary::publicFont", [] { text::TextLibrary::publicFont = 2; },
       [] { return text::TextLibrary::publicFont == engine::kNoFont; }},
      {"TextLibrary::lang", [] { text::TextLibrary::lang = 3; }, [] { return text::TextLibrary::lang == 0; }},
      {"TextLibrary::option", [] { text::TextLibrary::option = 1; }, [] { return text::TextLibrary::option == 0; }},
      {"UI_MusicPlay::Misic", [] {}, [] { return !settings::UI_MusicPlay::Misic.get(); }},
      {"UI_Input::MoveUp", [] { actors::UI_Input::MoveUp = 1; }, [] { return actors::UI_Input::MoveUp == 0; }},
      {"UI_Input::MoveDown", [] { actors::UI_Input::MoveDown = 1; }, [] { return actors::UI_Input::MoveDown == 0; }},
      {"UI_Input::MoveLeft", [] { actors::UI_Input::MoveLeft = 1; }, [] { return actors::UI_Input::MoveLeft == 0; }},
      {"UI_Input::MoveRight", [] { actors::UI_Input::MoveRight = 1; }, [] { return actors::UI_Input::MoveRight == 0; }},
      {"UI_Input::Fire", [] { actors::UI_Input::Fire = 1; }, [] { return actors::UI_Input::Fire == 0; }},
  };
  // Built on the first call and kept for the life of the process, so the reference stays valid for
  // callers.
  return list;
}

// Plays the menu, whose own components fill the text library's table and the menu music, then
// dirties every field.
void dirtyEverything(Harness& h) {
  // The menu has to run before the loop. It fills the two fields that the table leaves alone, and
  // running it later could write over values the loop has just set.
  h.load(core::Menu);
  h.step(3);
  // These two checks name the cause directly when the menu did not fill its fields. An ASSERT
  // leaves only this helper, which is why it returns void; the calling test goes on after it.
  ASSERT_NE(text::TextLibrary::load, nullptr);
  ASSERT_TRUE(settings::UI_MusicPlay::Misic.get());
  for (const Field& f : fields()) {
    f.dirty();
    // Without this check a field whose spoiled value equalled its start value would pass later
    // without any reset. Coins, for example, goes to 7 and must no longer compare equal to 0.
    ASSERT_FALSE(f.atStart()) << f.name << " was not dirtied";
  }
}

// Uses EXPECT rather than ASSERT, so one run names every field that kept an old value.
void expectStartValues() {
  for (const Field& f : fields()) EXPECT_TRUE(f.atStart()) << f.name;
}

// The first harness is held by pointer so that it can be destroyed while the second is still
// alive.
TEST(ClassWideFields, ANewHarnessStartsFromTheStartValues) {
  auto first = std::make_unique<Harness>();
  dirtyEverything(*first);
  // The second game starts while the first still holds its engine, as tests with two do.
  Harness second;
  // At this point only the construction of the second harness can have reset the fields, since the
  // first has not been torn down.
  expectStartValues();
  first.reset();
  // Asked again because tearing down the older harness must not write its values back into the
  // fields the second game now uses.
  expectStartValues();
}

// Covers the same promise for one harness that is restarted in place. The fields are read before
// any scene is loaded, because the menu would fill some of them again.
TEST(ClassWideFields, ARestartStartsFromTheStartValues) {
  Harness h;
  dirtyEverything(h);
  h.restart();
  expectStartValues();
  // The restarted game then fills them from the store as a first start would.
  h.load(core::Menu);
  // One step is enough for the menu to set the text library's table again, which shows that the
  // reset leaves it able to load.
  h.step();
  EXPECT_NE(text::TextLibrary::load, nullptr);
}

// A snapshot taken at the start values brings every one of them back, however far they went.
TEST(ClassWideFields, ASnapshotPutsEveryFieldBack) {
  Harness h;
  // Has to be taken before dirtyEverything, while the new harness still has its start values;
  // taken later it would preserve the spoiled ones.
  const scenes::ClassWideSnapshot start = scenes::ClassWideSnapshot::take();
  dirtyEverything(h);
  // Shows that the comparison notices a difference, without which the equality at the end would
  // prove little.
  EXPECT_FALSE(scenes::ClassWideSnapshot::take() == start);
  start.restore();
  expectStartValues();
  // The table checks field by field and this compares whole snapshots, so the restore is confirmed
  // in two independent ways.
  EXPECT_TRUE(scenes::ClassWideSnapshot::take() == start);
}

// A value other than the one held, for each type of field in the list. A reference to a
// component is pointed at a live one of `world` (or emptied when it reaches one already).
void change(int& v, engine::World&) { ++v; }
void change(float& v, engine::World&) { v += 1.0f; }
void change(bool& v, engine::World&) { v = !v; }
void change(std::string& v, engine::World&) { v += "x"; }
void change(std::optional<std::string>& v, engine::World&) { v = v ? std::nullopt : std::optional<std::string>("x"); }
void change(std::set<std::string>& v, engine::World&) {
  if (!v.insert("x").second) v.erase("x");
}
void change(levels::LevelGrid& v, engine::World&) { ++v.cells[0][0]; }
void change(std::optional<levels::LevelGrid>& v, engine::World&) {
  v = v ? std::nullopt : std::optional<levels::LevelGrid>(levels::LevelGrid{});
}
void change(const text::TextTable*& v, engine::World&) {
  v = v == &text::kEnglishTexts ? &text::kGermanTexts : &text::kEnglishTexts;
}
// A live component for a reference of class T: one of T itself, or of the class that implements
// T in the game.
template <typename T>
T* liveComponent(engine::World& world) {
  if constexpr (std::is_same_v<T, actors::BattleController>)
    return world.findComponent<battle::LevelManager>();
  else
    return world.findComponent<T>();
}
template <typename T>
void change(engine::ComponentRef<T>& v, engine::World& world) {
  T* live = liveComponent<T>(world);
  ASSERT_NE(live, nullptr);
  v = v ? nullptr : live;
}
template <typename T, std::size_t N>
void change(std::array<T, N>& v, engine::World& world) {
  for (T& element : v) change(element, world);
}

// Every field of the list, changed one at a time, is put back by the snapshot of the start
// values and by the reset. Driven from the list itself, so a field added there is covered here
// without a line of its own (a field of a new type needs its change() above to compile).
TEST(ClassWideFields, EveryFieldOfTheListIsPutBack) {
  Harness h;
  h.load(core::RandomLevel);  // a battle: live components for the references to reach
  h.step(3);
  scenes::resetClassWideFields();
  const scenes::ClassWideSnapshot start = scenes::ClassWideSnapshot::take();
  int index = 0;  // the field's place in the list, from 0
  auto check = [&](auto& field) {
    const auto before = field;
    change(field, h.world());
    EXPECT_FALSE(field == before) << "field " << index << " of the list was not changed";
    EXPECT_FALSE(scenes::ClassWideSnapshot::take() == start) << "field " << index << " is not in the snapshot";
    start.restore();
    EXPECT_TRUE(field == before) << "field " << index << " is not put back by the snapshot";
    change(field, h.world());
    scenes::resetClassWideFields();
    EXPECT_TRUE(field == before) << "field " << index << " is not put back by the reset";
    ++index;
  };
  std::apply([&](auto&... field) { (check(field), ...); }, scenes::classWideFields());
}

}  // namespace
