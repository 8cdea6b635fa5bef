// Custom level slots: the custom level screen (play and edit modes) and the editor's slot panel
// with its confirmation.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/scene_numbers.h"
#include "editor/ui_change_level_parameter.h"
#include "editor/ui_check_level_color.h"
#include "editor/ui_loader_level.h"
#include "editor/ui_regime_text.h"
#include "editor/ui_save_loader.h"
#include "editor/ui_slot_panel_switch.h"
#include "engine/log.h"
#include "engine/scripts/store_dump.h"
#include "harness/harness.h"
#include "levels/builtin_levels.h"
#include "levels/field_build.h"
#include "levels/field_test_support.h"
#include "levels/slot_keys.h"
#include "levels/tile_code.h"
#include "scenes/slot_grid.h"
#include "text/text_library.h"

namespace levels {
namespace {

using testing_support::Harness;

// The information lines of the log.
class InfoCapture {
 public:
  // The sink keeps this object's address, so the destructor has to take it out before lines is
  // destroyed. Lines of other levels are dropped, which lets the tests compare the whole list
  // exactly.
  InfoCapture() {
    engine::log::setSink([this](engine::log::Level level, const std::string& line) {
      if (level == engine::log::Level::Info) lines.push_back(line);
    });
  }
  ~InfoCapture() { engine::log::setSink({}); }
  std::vector<std::string> lines;
};

class CustomSlots : public ::testing::Test {
 protected:
  // Static members such as the edit grid and the text table outlive a scene and a harness, so they
  // are set before each test and put back after it.
  void SetUp() override {
    testing::resetLevelState();
    text::TextLibrary::load = &text::kEnglishTexts;
  }
  void TearDown() override {
    testing::resetLevelState();
    text::TextLibrary::load = nullptr;
  }
  // The whole store as one string: comparing two dumps shows a change to any key, not only to the
  // slot under test.
  std::string dump() { return engine::formatStoreDump(h.store().entries()); }

  // --- the custom level screen ---
  void openSlotScreen() {
    h.load(core::CustomLevelSelect);
    h.step();
  }
  Ui_change_level_parameter& slotButton(int n) {
    return *h.object("Slot" + std::to_string(n))->get<Ui_change_level_parameter>();
  }
  // Looked up anew on each call, because opening the screen again builds new objects and a
  // reference kept from before would belong to the old screen.
  Ui_PlayEdit_Toggle& toggle() { return *h.find<Ui_PlayEdit_Toggle>(); }
  int scene() { return h.engine().scenes().current(); }

  // --- the editor and its panel ---
  CreateLevelBoard& openEditor() {
    h.load(core::LevelEditor);
    h.step();
    return *h.find<CreateLevelBoard>();
  }
  Ui_SlotPanelSwitch& panelSwitch() { return *h.find<Ui_SlotPanelSwitch>(); }
  UI_SaveLevelManager& manager() { return *h.find<UI_SaveLevelManager>(); }
  Ui_LoaderLevel& loader() { return *panelSwitch().loader; }
  // Reached through the switch's own reference, so the panel can also be asked about while it is
  // inactive.
  engine::Object& panel() { return *panelSwitch().panel.get(); }
  engine::Object& confirmation() { return *panelSwitch().confirmation.get(); }
  UI_Regime_text& title() { return *panel().findChild("PanelTitle")->get<UI_Regime_text>(); }
  // The slot panel's button of slot n: choose it and bring up the confirmation.
  void chooseSlot(int n) {
    // Calls the handlers directly, so the covering that stops pointer clicks plays no part here.
    // The slot is chosen before the question opens, and the step lets the question's text be
    // written for it.
    panel().findChild("SlotButton" + std::to_string(n))->get<Ui_SaveLoader>()->Save_LoadLevel();
    panelSwitch().OpenConfirmation();
    h.step();
  }

  Harness h;
};

// --- play and edit modes ---

TEST_F(CustomSlots, InPlayModeAUsedSlotOpensItsBattle) {
  h.store().setString("Levels3", writeLevelText(*classicGrid(1)));
  openSlotScreen();
  EXPECT_EQ(Ui_PlayEdit_Toggle::CustumChange, 0);
  EXPECT_EQ(slotButton(3).LevelToEdit, 3);
  slotButton(3).Load_Edit();
  h.step();
  EXPECT_EQ(scene(), core::CustomBattle);
  EXPECT_EQ(h.store().getInt("LevelsEditLoad"), 3);
  // The scene number has changed after the step before, but the battle's board is looked for only
  // after one more frame.
  h.step();
  const engine::Object* board = findBoard(h.world());
  ASSERT_NE(board, nullptr);
  EXPECT_EQ(testing::tileAt(*board, -10, 10)->name(), "Brick") << "the battle is on the slot's level";
}

TEST_F(CustomSlots, InPlayModeAnEmptySlotOpensTheScreenAgain) {
  // Starts at 6 so that the 0 expected below has to be written during the test. A used slot leaves
  // its own number there, an empty one leaves 0.
  h.store().setInt("LevelsEditLoad", 6);
  openSlotScreen();
  slotButton(4).Load_Edit();
  h.step();
  EXPECT_EQ(scene(), core::CustomLevelSelect);
  EXPECT_EQ(h.store().getInt("LevelsEditLoad"), 0);
  EXPECT_NE(h.object("Slot4"), nullptr) << "the screen was built anew";
}

TEST_F(CustomSlots, InEditModeEverySlotOpensTheEditor) {
  h.store().setString("Levels2", writeLevelText(*classicGrid(7)));
  struct Case {
    int slot;
    int editLoad;
    LevelGrid grid;
  };
  // Slot 2 is used, so its number is stored and its level fills the grid. Slot 9 is empty: the
  // editor still opens, with 0 stored and an empty grid.
  const Case cases[] = {{2, 2, *classicGrid(7)}, {9, 0, LevelGrid{}}};
  for (const Case& c : cases) {
    SCOPED_TRACE("slot " + std::to_string(c.slot));
    // The edit grid is static and survives scene changes. A tile left in it makes the check for an
    // empty grid mean something. In the second round the mode is still edit from the first, so
    // opening the screen already empties it.
    CreateLevelBoard::CreateLevel[5][5] = kMetal;  // left over from an earlier edit
    openSlotScreen();
    toggle().chooseEdit();
    EXPECT_EQ(Ui_PlayEdit_Toggle::CustumChange, 1);
    EXPECT_EQ(CreateLevelBoard::CreateLevel, LevelGrid{}) << "switching to edit mode empties the edit grid";
    slotButton(c.slot).Load_Edit();
    h.step();
    EXPECT_EQ(scene(), core::LevelEditor);
    EXPECT_EQ(h.store().getInt("LevelsEditLoad"), c.editLoad);
    // The slot's level is compared only after the editor has had a frame, one step after the scene
    // number changed.
    h.step();
    EXPECT_EQ(CreateLevelBoard::CreateLevel, c.grid);
  }
}

TEST_F(CustomSlots, TheModeSwitchColoursItsLabelsAndCarriesOver) {
  openSlotScreen();
  Ui_PlayEdit_Toggle& t = toggle();
  EXPECT_TRUE(t.Play);
  EXPECT_FALSE(t.Edit);
  EXPECT_EQ(t.PlayText.color, t.Active);
  EXPECT_EQ(t.EditText.color, t.NonActive);
  // Without this the colour checks above would also pass if both labels looked the same.
  EXPECT_NE(t.Active, t.NonActive);

  // The tile is put back before each switch into edit mode, so an empty grid afterwards is the
  // work of that switch.
  CreateLevelBoard::CreateLevel[0][3] = kWater;
  t.chooseEdit();
  EXPECT_FALSE(t.Play);
  EXPECT_EQ(t.PlayText.color, t.NonActive);
  EXPECT_EQ(t.EditText.color, t.Active);
  EXPECT_EQ(CreateLevelBoard::CreateLevel, LevelGrid{});

  // The mode outlives the screen: it opens again in edit mode and empties the grid again.
  CreateLevelBoard::CreateLevel[0][3] = kWater;
  openSlotScreen();
  EXPECT_TRUE(toggle().Edit);
  EXPECT_EQ(Ui_PlayEdit_Toggle::CustumChange, 1);
  EXPECT_EQ(CreateLevelBoard::CreateLevel, LevelGrid{});

  // Uses toggle() and not t, since t belongs to the screen that was open before.
  toggle().choosePlay();
  EXPECT_EQ(Ui_PlayEdit_Toggle::CustumChange, 0);
  EXPECT_EQ(toggle().PlayText.color, toggle().Active);
}

TEST_F(CustomSlots, UsedSlotsLabelsTurnWhiteOnTheSlotScreen) {
  h.store().setString("Levels1", "0/");
  h.store().setString("Levels12", "0/");
  openSlotScreen();
  const auto& labels = h.find<UI_СheckLevelColor>()->levels;
  ASSERT_EQ(labels.size(), static_cast<std::size_t>(scenes::kSlotCount));
  // Slot 2 is unused, so its label gives the colour that the other unused slots must share.
  // Indices 0 and 11 are the used slots 1 and 12.
  const engine::Color empty = labels[1].color;
  EXPECT_NE(empty, kWhite);
  for (std::size_t i = 0; i < labels.size(); ++i) {
    EXPECT_EQ(labels[i].text, std::to_string(i + 1));
    EXPECT_EQ(labels[i].color, (i == 0 || i == 11) ? kWhite : empty) << i;
  }
}

// --- the editor's slot panel ---

TEST_F(CustomSlots, SavingIntoSlotThreeWithYesWritesTheLevelText) {
  // Listens from before the editor opens, so the exact comparison below also shows that opening,
  // drawing and choosing a slot log no information line.
  InfoCapture log;
  CreateLevelBoard& editor = openEditor();
  EXPECT_FALSE(panel().activeSelf());
  // Only the row is moved; the column is still 0. Placing steps the cursor on by one, so the brick
  // lands in column 0 of row 4 and the water in column 1.
  editor.ArrayIndexY = 4;
  editor.BigBrick();
  editor.Water();
  h.step();
  // The order matters: SaveLevel sets the mode, the panel's button sets the slot, and Yes acts on
  // both.
  editor.SaveLevel();
  panelSwitch().OpenPanel();
  h.step();
  EXPECT_EQ(title().regime.text, "SAVE LEVEL");
  chooseSlot(3);
  EXPECT_EQ(Ui_LoaderLevel::LevelToSave, 3);
  EXPECT_EQ(loader().regime.text, "ARE YOU REALLY WANT TO SAVE 3 SLOT?");

  panelSwitch().Yes();
  // This compares the store with the grid only; the two cell checks below tie the grid to what was
  // drawn.
  EXPECT_EQ(h.store().getString("Levels3"), writeLevelText(CreateLevelBoard::CreateLevel));
  EXPECT_EQ(CreateLevelBoard::CreateLevel[4][0], kBrick);
  EXPECT_EQ(CreateLevelBoard::CreateLevel[4][1], kWater);
  EXPECT_EQ(log.lines, std::vector<std::string>{"SaveLevel"});
  // The list counts from 0, so index 2 is slot 3.
  EXPECT_EQ(manager().levels[2].label.color, kWhite) << "the new slot's label turns white";
  EXPECT_TRUE(manager().levels[2].usable);
  EXPECT_FALSE(panel().activeSelf());
  EXPECT_FALSE(confirmation().activeSelf());
}

TEST_F(CustomSlots, NoWritesNothingAndLeavesThePanelOpen) {
  InfoCapture log;
  CreateLevelBoard& editor = openEditor();
  editor.Ice();
  editor.SaveLevel();
  panelSwitch().OpenPanel();
  chooseSlot(5);
  // Taken after the slot is chosen, so the comparison covers just what No does. The missing
  // Levels5 key covers the steps before it.
  const std::string before = dump();
  panelSwitch().No();
  h.step();
  EXPECT_EQ(dump(), before);
  EXPECT_FALSE(h.store().hasKey("Levels5"));
  EXPECT_TRUE(log.lines.empty());
  EXPECT_FALSE(confirmation().activeSelf());
  EXPECT_TRUE(panel().activeSelf()) << "another slot can be chosen";
}

TEST_F(CustomSlots, ASavedSlotLoadsBackIntoTheEditor) {
  CreateLevelBoard& editor = openEditor();
  // Fills the grid from a text instead of drawing the level tile by tile.
  CreateLevelBoard::LvlString = writeLevelText(*classicGrid(1));
  editor.LoadLvlFromText();
  editor.SaveLevel();
  panelSwitch().OpenPanel();
  chooseSlot(3);
  panelSwitch().Yes();
  // A copy, because the metal placed next overwrites the static grid.
  const LevelGrid saved = CreateLevelBoard::CreateLevel;

  // Draw over it, then load slot 3 back.
  editor.ArrayIndexY = 0;
  editor.ArrayIndexX = 0;
  for (int i = 0; i < 20; ++i) editor.BigMetal();
  h.step();
  // Starts listening only now, since the save above logs a line of its own and would spoil the
  // exact list.
  InfoCapture log;
  editor.LoadLvlregime();
  panelSwitch().OpenPanel();
  h.step();
  EXPECT_EQ(title().regime.text, "LOAD LEVEL");
  chooseSlot(3);
  EXPECT_EQ(loader().regime.text, "YOU REALLY WANT TO LOAD 3?");
  panelSwitch().Yes();
  EXPECT_EQ(CreateLevelBoard::CreateLevel, saved);
  EXPECT_EQ(log.lines, std::vector<std::string>{"LoadLevel"});
  // The grid is already replaced when Yes returns; the cursor and the built tiles are checked
  // after a frame.
  h.step();
  EXPECT_EQ(editor.ArrayIndexY, 0);
  // After the twenty placements and the load the cursor stands in column 1 of the first row, not
  // in the corner.
  EXPECT_EQ(editor.ArrayIndexX, 1);
  EXPECT_EQ(testing::tileAt(*findBoard(h.world()), -10, 12)->name(), "Empty") << "the metal is gone";
  EXPECT_EQ(testing::tileAt(*findBoard(h.world()), -10, 10)->name(), "Brick");
}

TEST_F(CustomSlots, SavingOverAUsedSlotReplacesIt) {
  h.store().setString("Levels7", "old");
  CreateLevelBoard& editor = openEditor();
  // Nothing was drawn, so the text of an empty grid is what replaces the old one. An empty field
  // can be saved like any other.
  editor.SaveLevel();
  panelSwitch().OpenPanel();
  chooseSlot(7);
  panelSwitch().Yes();
  EXPECT_EQ(h.store().getString("Levels7"), writeLevelText(LevelGrid{}));
}

TEST_F(CustomSlots, LoadingModeLocksEmptySlotsFromTheFirstFrame) {
  h.store().setString("Levels2", "0/");
  h.store().setString("Levels10", "0/");
  // The mode is static and is set before the editor exists, as if kept from an earlier visit. The
  // manager must apply it in the single frame that openEditor runs.
  UI_SaveLevelManager::regime = "LoadLevel";  // the last mode of the run
  openEditor();
  const auto& slots = manager().levels;
  ASSERT_EQ(slots.size(), static_cast<std::size_t>(scenes::kSlotCount));
  for (std::size_t i = 0; i < slots.size(); ++i) {
    // Indices 1 and 9 are slots 2 and 10.
    const bool used = i == 1 || i == 9;
    EXPECT_EQ(slots[i].usable, used) << i;
    EXPECT_EQ(slots[i].label.color == kWhite, used) << i;
    EXPECT_EQ(slots[i].label.text, std::to_string(i + 1));
  }
  // retur tells which mode's states were applied last: 1 for loading, 2 for saving.
  EXPECT_EQ(manager().retur, 1);

  h.find<CreateLevelBoard>()->SaveLevel();
  h.step();
  // Saving may fill an empty slot, so the locks of the loading mode must all go.
  for (const auto& slot : manager().levels) EXPECT_TRUE(slot.usable);
  EXPECT_EQ(manager().retur, 2);

  // Each mode's states are applied once per switch into it.
  manager().levels[4].usable = false;
  // retur is already 2, so this frame must leave the slots alone. If the states were applied in
  // every frame, the false set by hand would turn true again.
  h.step();
  EXPECT_FALSE(manager().levels[4].usable);
}

TEST_F(CustomSlots, BeforeAnyModeTheLabelsKeepTheirTextsAndYesDoesNothing) {
  InfoCapture log;
  CreateLevelBoard& editor = openEditor();
  panelSwitch().OpenPanel();
  // A marker text: if the label were written while no mode is set, the marker would be gone.
  title().regime.text = "layout title";
  chooseSlot(4);
  loader().regime.text = "layout question";
  h.step();
  EXPECT_EQ(title().regime.text, "layout title");
  EXPECT_EQ(loader().regime.text, "layout question");
  const std::string before = dump();
  const LevelGrid grid = CreateLevelBoard::CreateLevel;
  // Changes the grid after the copy was taken, so a Yes that loaded or emptied it would be
  // noticed. The check that placed differs from grid proves that the bush really was placed.
  editor.Bush();
  const LevelGrid placed = CreateLevelBoard::CreateLevel;
  panelSwitch().Yes();
  EXPECT_EQ(dump(), before);
  EXPECT_EQ(CreateLevelBoard::CreateLevel, placed);
  EXPECT_NE(placed, grid);
  EXPECT_TRUE(log.lines.empty());
}

TEST_F(CustomSlots, TheQuestionFollowsTheChosenSlotAndTheLanguage) {
  openEditor().SaveLevel();
  panelSwitch().OpenPanel();
  chooseSlot(12);
  EXPECT_EQ(loader().regime.text, "ARE YOU REALLY WANT TO SAVE 12 SLOT?");
  // The question for slot 12 is still open. A pointer could not reach another slot now, but the
  // direct call can, and the text has to follow.
  chooseSlot(1);
  EXPECT_EQ(loader().regime.text, "ARE YOU REALLY WANT TO SAVE 1 SLOT?");
  // Swapping the table while the question is shown is enough: the next frame writes it again, with
  // the slot's number between two pieces of the new language.
  text::TextLibrary::load = &text::kGermanTexts;
  h.step();
  EXPECT_EQ(loader().regime.text,
            std::string(text::kGermanTexts[44]) + "1 " + std::string(text::kGermanTexts[48]) + "?");
}

// --- the panel and its question are modal ---

TEST_F(CustomSlots, WhileThePanelOrItsQuestionIsOpenNothingElseReacts) {
  // Each attempt sets either click or key and leaves the other null. Six are tried under the panel
  // alone and all eight under the question, as the panel's own two controls rightly work until the
  // question covers them.
  struct Attempt {
    const char* what;
    const char* click;  // a control by name, or null for a key
    const char* key;
    bool questionOnly;  // a control of the panel itself: blocked only under the question
  };
  const Attempt attempts[] = {
      {"a palette button", "#BigMetal", nullptr, false}, {"an arrow button", "#RightButton", nullptr, false},
      {"an arrow key", nullptr, "down", false},          {"SAVE LEVEL", "#SaveButton", nullptr, false},
      {"LOADING LEVEL", "#LoadButton", nullptr, false},  {"the screen's BACK", "#BackButton", nullptr, false},
      {"another slot", "#SlotButton5", nullptr, true},   {"the panel's BACK", "#ClosePanelButton", nullptr, true},
  };
  h.store().setString("Levels8", writeLevelText(*classicGrid(2)));  // a slot a load could take
  for (const bool question : {false, true}) {
    for (const Attempt& a : attempts) {
      if (a.questionOnly && !question) continue;
      SCOPED_TRACE(std::string(a.what) + (question ? " under the question" : " under the panel"));
      // The grid is static, so without this a round would start with the drawing of the one
      // before.
      testing::resetLevelState();
      CreateLevelBoard& editor = openEditor();
      // Moves the cursor from column 0 to 1, so the water lands at row 0, column 1 and the brick
      // next to it.
      ASSERT_TRUE(h.click("#RightButton"));
      ASSERT_TRUE(h.click("#Water"));
      ASSERT_TRUE(h.click("#BigBrick"));
      const LevelGrid drawn = CreateLevelBoard::CreateLevel;
      ASSERT_EQ(drawn[0][1], kWater);
      ASSERT_TRUE(h.click("#SaveButton"));
      ASSERT_TRUE(panel().activeSelf());
      if (question) {
        ASSERT_TRUE(h.click("#SlotButton3"));
        ASSERT_TRUE(confirmation().activeSelf());
      }
      const int row = editor.ArrayIndexY, column = editor.ArrayIndexX;

      if (a.click) {
        EXPECT_TRUE(h.click(a.click)) << "shown and usable, only covered";
      } else {
        h.engine().input().keyDown(a.key);
        h.step();
        h.engine().input().keyUp(a.key);
      }
      // A scene change shows only after a step, so two are run before checking that nothing
      // happened.
      h.step(2);
      ASSERT_EQ(scene(), core::LevelEditor);
      // Each attempt has a check that would catch it: the grid for the palette, the cursor for the
      // arrows, the mode for LOADING LEVEL, the scene for BACK, and the panel and LevelToSave for
      // its own controls.
      EXPECT_EQ(CreateLevelBoard::CreateLevel, drawn);
      EXPECT_EQ(editor.ArrayIndexY, row);
      EXPECT_EQ(editor.ArrayIndexX, column);
      EXPECT_EQ(UI_SaveLevelManager::regime, "SaveLevel");
      EXPECT_TRUE(panel().activeSelf());
      EXPECT_EQ(confirmation().activeSelf(), question);
      if (!question) continue;
      EXPECT_EQ(Ui_LoaderLevel::LevelToSave, 3);
      EXPECT_EQ(loader().regime.text, "ARE YOU REALLY WANT TO SAVE 3 SLOT?");
      // The blocked attempt must not have harmed the question either: Yes still saves the drawing
      // into slot 3 and closes the panel.
      ASSERT_TRUE(h.click("#YesButton"));
      EXPECT_EQ(h.store().getString("Levels3"), writeLevelText(drawn));
      EXPECT_EQ(h.store().getString("Levels8"), writeLevelText(*classicGrid(2)));
      EXPECT_EQ(CreateLevelBoard::CreateLevel, drawn) << "nothing was loaded over the drawing";
      EXPECT_FALSE(panel().activeSelf());
    }
  }
}

TEST_F(CustomSlots, EscapeClosesTheQuestionThenThePanelAndTheEditorReactsAgain) {
  h.store().setString("Levels1", writeLevelText(*classicGrid(2)));
  CreateLevelBoard& editor = openEditor();
  ASSERT_TRUE(h.click("#LoadButton"));
  ASSERT_TRUE(h.click("#SlotButton1"));
  // The key is released and a frame run, so the next call counts as a new press. One press closes
  // one layer only.
  auto escape = [this] {
    h.engine().input().keyDown("escape");
    h.step();
    h.engine().input().keyUp("escape");
    h.step();
  };
  escape();
  EXPECT_FALSE(confirmation().activeSelf());
  EXPECT_TRUE(panel().activeSelf());
  escape();
  EXPECT_FALSE(panel().activeSelf());
  EXPECT_EQ(scene(), core::LevelEditor);
  ASSERT_TRUE(h.click("#Bush"));
  EXPECT_EQ(CreateLevelBoard::CreateLevel[0][0], kBush);
  h.engine().input().keyDown("down");
  // The key is held through both frames, yet the cursor moves a single row, from 0 to 1.
  h.step(2);
  EXPECT_EQ(editor.ArrayIndexY, 1) << "the arrow keys move the cursor again";
  escape();
  EXPECT_EQ(scene(), core::CustomLevelSelect) << "with no panel open Escape leaves the editor";
}

TEST_F(CustomSlots, YesSavesTheFieldAsItIsWhenPressed) {
  CreateLevelBoard& editor = openEditor();
  editor.Ice();
  editor.SaveLevel();
  panelSwitch().OpenPanel();
  chooseSlot(4);
  editor.Water();  // changed by code after the save button made its text
  // The text is made from the grid at this moment, so the water placed in column 1 after the ice
  // is saved too.
  panelSwitch().Yes();
  EXPECT_EQ(h.store().getString("Levels4"), writeLevelText(CreateLevelBoard::CreateLevel));
  EXPECT_EQ(CreateLevelBoard::CreateLevel[0][1], kWater);
}

TEST(SlotKeys, NumbersAndKeys) {
  EXPECT_EQ(slotKey(1), "Levels1");
  EXPECT_EQ(slotKey(10), "Levels10");
  struct Case {
    const char* label;
    int n;
  };
  // Spaces around the number are ignored, but the rest must be a number as a whole: "3a" gives 0,
  // not 3. Slots count from 1, so 0 can stand for no slot.
  const Case cases[] = {{"3", 3}, {" 12 ", 12}, {"", 0}, {"x", 0}, {"3a", 0}, {"-", 0}};
  for (const Case& c : cases) EXPECT_EQ(slotNumber(c.label), c.n) << c.label;
}

}  // namespace
}  // namespace levels
