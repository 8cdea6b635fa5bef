// The editor's SHARE and IMPORT panels, the slot they work on, a battle on a level code and its
// SAVE TO SLOT offer, driven through the real scenes with the pointer and with keys alone.
#include <gtest/gtest.h>

#include <string>

#include "battle/level_manager.h"
#include "core/scene_numbers.h"
#include "editor/create_level_board.h"
#include "editor/ui_change_level_parameter.h"
#include "editor/ui_code_panel_switch.h"
#include "editor/ui_import_level.h"
#include "editor/ui_loader_level.h"
#include "editor/ui_play_edit_toggle.h"
#include "editor/ui_save_level_manager.h"
#include "editor/ui_share_level.h"
#include "editor/ui_slot_panel_switch.h"
#include "engine/platform/clipboard.h"
#include "engine/scripts/store_dump.h"
#include "engine/ui/ui_focus_navigator.h"
#include "engine/ui/ui_label.h"
#include "engine/ui/ui_text_field.h"
#include "harness/harness.h"
#include "levels/builtin_levels.h"
#include "levels/field_build.h"
#include "levels/field_test_support.h"
#include "levels/level_code.h"
#include "levels/load_board.h"
#include "levels/slot_keys.h"
#include "levels/tile_code.h"
#include "levels/tile_templates.h"

namespace levels {
namespace {

using testing_support::Harness;

// Drives the editor's code panels, and battles started from a level code, through real scenes,
// then compares the store, the clipboard and the labels with codes and texts made from known
// grids. Most tests enter by openEditorForSlot, which gives the editor a slot to work on, and then
// click or press keys. The grid being drawn, the slot being edited and the level taken from a code
// are static and outlive a scene, so they are reset around each test. An import goes from the
// field's text to the slot and the grid, with a question in between when the slot is used.
class LevelCodePanels : public ::testing::Test {
 protected:
  // The harness is a member and already exists here, but no scene is loaded yet, so the reset
  // comes before any scene reads the static state.
  void SetUp() override { testing::resetLevelState(); }
  void TearDown() override { testing::resetLevelState(); }

  // The whole store as one text: two equal dumps mean that no entry was added, changed or removed
  // in between.
  std::string dump() { return engine::formatStoreDump(h.store().entries()); }
  // The cast is to a reference, so a clipboard of another type throws std::bad_cast instead of
  // giving null.
  engine::MemoryClipboard& clipboard() { return dynamic_cast<engine::MemoryClipboard&>(h.engine().clipboard()); }

  // The editor as the custom level screen opens it in edit mode for slot `slot`.
  CreateLevelBoard& openEditorForSlot(int slot) {
    h.load(core::CustomLevelSelect);
    h.step();
    // Edit mode comes before the slot is chosen: in play mode the same Load_Edit starts a battle,
    // which the restart test below makes use of.
    h.find<Ui_PlayEdit_Toggle>()->chooseEdit();
    h.object("Slot" + std::to_string(slot))->get<Ui_change_level_parameter>()->Load_Edit();
    h.step(2);
    // A fatal ASSERT needs a function that returns void, so this one only records the failure and
    // the test goes on.
    EXPECT_EQ(h.engine().scenes().current(), core::LevelEditor);
    return *h.find<CreateLevelBoard>();
  }
  Ui_CodePanelSwitch& panels() { return *h.find<Ui_CodePanelSwitch>(); }
  engine::Object& sharePanel() { return *panels().sharePanel.get(); }
  engine::Object& importPanel() { return *panels().importPanel.get(); }
  engine::Object& question() { return *panels().question.get(); }
  Ui_ShareLevel& share() { return *sharePanel().get<Ui_ShareLevel>(); }
  Ui_ImportLevel& importer() { return *importPanel().get<Ui_ImportLevel>(); }
  engine::UiTextField& field() { return *importer().field.get(); }
  std::string shown(engine::Object& panel, const std::string& label) {
    return panel.findChild(label)->get<engine::UiLabel>()->text;
  }
  // IMPORT with `code` typed into the field.
  void importCode(const std::string& code) {
    // A failed ASSERT here leaves only this helper; the calling test carries on with its own
    // checks.
    ASSERT_TRUE(h.click("#ImportButton"));
    // Sets the text directly, without focus or key events; typing is covered by the keys test.
    field().setText(code);
    ASSERT_TRUE(h.click("#ImportCodeButton"));
  }

  Harness h;
};

TEST_F(LevelCodePanels, ShareShowsTheCodeOfTheFieldBeingDrawnAndPutsItOnTheClipboard) {
  CreateLevelBoard& editor = openEditorForSlot(4);
  // BigBrick writes column 3 and steps the cursor on, so Water lands in column 4. Two different
  // codes keep the shared grid from being just an empty one.
  editor.ArrayIndexX = 3;
  editor.BigBrick();
  editor.Water();
  h.step();
  ASSERT_TRUE(h.click("#ShareButton"));
  EXPECT_TRUE(sharePanel().activeInHierarchy());
  EXPECT_FALSE(editor.object().activeSelf()) << "the editor waits while the panel is open";

  // Taken from the static grid, so it is the field as drawn and not a saved slot; slot 4 is still
  // empty.
  const std::string code = writeLevelCode(CreateLevelBoard::CreateLevel);
  EXPECT_EQ(clipboard().text(), code);
  EXPECT_EQ(shown(sharePanel(), "LevelCode"), groupedLevelCode(code));
  EXPECT_EQ(shown(sharePanel(), "ShareStatus"), "COPIED TO THE CLIPBOARD");
  EXPECT_EQ(*readLevelCode(shown(sharePanel(), "LevelCode")).grid, CreateLevelBoard::CreateLevel)
      << "the code as shown reads back as the field";

  // Opening the panel has already copied the code, so the clipboard is overwritten first;
  // otherwise COPY could do nothing and still pass.
  clipboard().setText("something else");
  ASSERT_TRUE(h.click("#CopyButton"));
  EXPECT_EQ(clipboard().text(), code) << "COPY puts it there again";
  ASSERT_TRUE(h.click("#CloseShareButton"));
  EXPECT_FALSE(sharePanel().activeInHierarchy());
  EXPECT_TRUE(editor.object().activeSelf());
  EXPECT_EQ(dump().find("Levels4"), std::string::npos) << "sharing writes nothing";
}

TEST_F(LevelCodePanels, ImportWritesAnEmptySlotAtOnceAndShowsTheLevel) {
  openEditorForSlot(7);
  EXPECT_EQ(CreateLevelBoard::EditSlot, 7);
  const LevelGrid level = *resolvedLevel(LevelSet::New, 6);
  importCode(writeLevelCode(level));
  // No frame is stepped after the click: for an empty slot the write, the grid and the status are
  // all done within it.
  EXPECT_EQ(h.store().getString("Levels7"), writeLevelText(level)) << "one write of the slot";
  EXPECT_EQ(CreateLevelBoard::CreateLevel, level);
  EXPECT_EQ(shown(importPanel(), "ImportStatus"), "SLOT 7: LEVEL IMPORTED");
  EXPECT_FALSE(question().activeInHierarchy());
  // The levels list counts from 0, so slot 7 is entry 6.
  EXPECT_EQ(h.find<UI_SaveLevelManager>()->levels[6].label.color, kWhite) << "the slot panel counts it as used";
  // The grid is right at once, while the field is looked at only after a frame, when a replaced
  // holder is gone.
  h.step();
  const engine::Object* board = findBoard(h.world());
  ASSERT_NE(board, nullptr);
  EXPECT_EQ(board->children().size(), static_cast<std::size_t>(kGridCells));
  EXPECT_EQ(h.store().getInt("LevelsEditLoad"), 0) << "the slot to open is not touched";
}

TEST_F(LevelCodePanels, ImportOverAUsedSlotAsksFirstAndOnlyYesWrites) {
  // Stored before the editor opens, so slot 2 counts as used and its level is also the one loaded
  // into the grid.
  h.store().setString("Levels2", writeLevelText(*resolvedLevel(LevelSet::Classic, 3)));
  openEditorForSlot(2);
  // Taken once the editor is open, so that whatever opening it wrote does not count as a change
  // made by the import.
  const std::string before = dump();
  const LevelGrid level = *resolvedLevel(LevelSet::Classic, 30);
  importCode(writeLevelCode(level));
  ASSERT_TRUE(question().activeInHierarchy());
  EXPECT_EQ(shown(question(), "Question"), "SLOT 2: REPLACE ITS LEVEL?");
  EXPECT_EQ(dump(), before) << "nothing written before the answer";

  ASSERT_TRUE(h.click("#KeepSlotButton"));
  EXPECT_FALSE(question().activeInHierarchy());
  EXPECT_EQ(dump(), before);
  EXPECT_EQ(CreateLevelBoard::CreateLevel, *resolvedLevel(LevelSet::Classic, 3)) << "the editor keeps the slot's";

  // The field still holds the code after NO, so the import is asked for again without typing it
  // anew.
  ASSERT_TRUE(h.click("#ImportCodeButton"));
  ASSERT_TRUE(h.click("#ReplaceSlotButton"));
  EXPECT_FALSE(question().activeInHierarchy());
  EXPECT_EQ(h.store().getString("Levels2"), writeLevelText(level));
  EXPECT_EQ(CreateLevelBoard::CreateLevel, level);
  EXPECT_EQ(shown(importPanel(), "ImportStatus"), "SLOT 2: LEVEL IMPORTED");
}

TEST_F(LevelCodePanels, ARefusedCodeSaysWhyAndChangesNothing) {
  CreateLevelBoard& editor = openEditorForSlot(3);
  // Puts something on the grid, so that "unchanged" can be told apart from an empty or cleared
  // field.
  editor.BigMetal();
  h.step();
  // A copy by value; a reference would follow the static grid and the comparison below could not
  // fail.
  const LevelGrid drawn = CreateLevelBoard::CreateLevel;
  const std::string good = writeLevelCode(*resolvedLevel(LevelSet::Classic, 9));
  struct Case {
    std::string text;
    std::string status;
  };
  // The last two cases start from a good code and spoil one thing each: the first two characters
  // become "3." while the rest stays, or the last three characters are cut off.
  const Case cases[] = {
      {"", "TYPE OR PASTE A LEVEL CODE"},
      {"hello there", "THIS IS NOT A LEVEL CODE"},
      {"3." + good.substr(2), "THIS CODE IS FROM A NEWER VERSION OF THE GAME"},
      {good.substr(0, good.size() - 3), "THE CODE IS DAMAGED OR INCOMPLETE"},
  };
  const std::string before = dump();
  ASSERT_TRUE(h.click("#ImportButton"));
  EXPECT_EQ(shown(importPanel(), "ImportStatus"), "TYPE OR PASTE A LEVEL CODE");
  // The panel stays open through all the cases, so each status has to replace the one before it.
  for (const Case& c : cases) {
    field().setText(c.text);
    ASSERT_TRUE(h.click("#ImportCodeButton"));
    EXPECT_EQ(shown(importPanel(), "ImportStatus"), c.status) << c.text;
    EXPECT_FALSE(question().activeInHierarchy());
    EXPECT_EQ(dump(), before) << c.text;
    EXPECT_EQ(CreateLevelBoard::CreateLevel, drawn);
  }
}

TEST_F(LevelCodePanels, AFieldWithTheBaseOutOfReachIsImportedWithAWarningLine) {
  openEditorForSlot(9);
  LevelGrid level;
  // Metal in all 15 columns of row 3 cuts the field in two from edge to edge, so an entry on the
  // other side from the base has no way through. That only adds a second line to the status; the
  // slot is written all the same.
  for (int c = 0; c < kGridColumns; ++c) level[3][c] = kMetal;
  importCode(writeLevelCode(level));
  EXPECT_EQ(h.store().getString("Levels9"), writeLevelText(level));
  EXPECT_EQ(shown(importPanel(), "ImportStatus"),
            "SLOT 9: LEVEL IMPORTED\nTHE BASE CANNOT BE REACHED FROM EVERY ENTRY");
}

TEST_F(LevelCodePanels, PasteFillsTheFieldFromTheClipboard) {
  openEditorForSlot(1);
  const std::string code = writeLevelCode(*resolvedLevel(LevelSet::New, 12));
  ASSERT_TRUE(h.click("#ImportButton"));
  // Emptied on purpose, so the first PASTE has nothing to give: the status says so and the field
  // stays empty.
  clipboard().setText("");
  ASSERT_TRUE(h.click("#PasteButton"));
  h.step();
  EXPECT_EQ(shown(importPanel(), "ImportStatus"), "THE CLIPBOARD IS EMPTY");
  EXPECT_EQ(field().text(), "");

  // The grouped form, as SHARE shows it, goes in unchanged; the import accepts the grouping and
  // the slot still gets the plain level text.
  clipboard().setText(groupedLevelCode(code));
  ASSERT_TRUE(h.click("#PasteButton"));
  h.step();
  EXPECT_EQ(field().text(), groupedLevelCode(code));
  ASSERT_TRUE(h.click("#ImportCodeButton"));
  EXPECT_EQ(h.store().getString("Levels1"), writeLevelText(*resolvedLevel(LevelSet::New, 12)));
}

TEST_F(LevelCodePanels, WithoutASlotTheLevelGoesIntoTheEditorAndTheSlotPanelOpensForSaving) {
  h.load(core::LevelEditor);  // not through the custom level screen: no slot to work on
  h.step();
  // Slot 0 stands for "no slot". The rest of the test depends on it, so it is checked as a
  // precondition.
  ASSERT_EQ(CreateLevelBoard::EditSlot, 0);
  const LevelGrid level = *resolvedLevel(LevelSet::Classic, 44);
  const std::string before = dump();
  importCode(writeLevelCode(level));
  EXPECT_EQ(CreateLevelBoard::CreateLevel, level);
  EXPECT_FALSE(importPanel().activeInHierarchy());
  Ui_SlotPanelSwitch& slotPanel = *h.find<Ui_SlotPanelSwitch>();
  EXPECT_TRUE(slotPanel.panel.get()->activeInHierarchy());
  // The same mode that SaveLevel sets: the panel that opens will write the chosen slot, not read
  // it.
  EXPECT_EQ(UI_SaveLevelManager::regime, "SaveLevel");
  EXPECT_EQ(dump(), before) << "the slot panel asks before anything is saved";

  // Saving it there makes that slot the one the editor works on.
  ASSERT_TRUE(h.click("#SlotButton6"));
  ASSERT_TRUE(h.click("#YesButton"));
  EXPECT_EQ(h.store().getString("Levels6"), writeLevelText(level));
  EXPECT_EQ(CreateLevelBoard::EditSlot, 6);
}

TEST_F(LevelCodePanels, KeysAloneShareAndImportAndEscapeClosesWhatIsOnTop) {
  // Three cells are enough to make the slot count as used, and the short text is easy to recognise
  // after NO has been answered.
  h.store().setString("Levels5", "9/9/9/");
  openEditorForSlot(5);
  engine::FocusNavigator& keys = *h.find<engine::FocusNavigator>();
  engine::Input& in = h.engine().input();
  // One frame with the key down and one after its release, so two presses of the same key in a row
  // arrive as two separate presses.
  auto press = [&](const std::string& key) {
    in.keyDown(key);
    h.step();
    in.keyUp(key);
    h.step();
  };
  auto focusOn = [&](const std::string& name) {
    // Bounded, so a control that Tab never reaches fails the test instead of looping for ever.
    for (int i = 0; i < 60; ++i) {
      // Nothing may have the focus at first, so the pointer is tested before its name is read.
      if (keys.focused() && keys.focused()->object().name() == name) return true;
      press("tab");
    }
    return false;
  };
  ASSERT_TRUE(focusOn("ImportButton"));
  press("return");
  ASSERT_TRUE(importPanel().activeInHierarchy());
  ASSERT_TRUE(focusOn("LevelCodeField"));
  press("return");
  ASSERT_TRUE(field().focused()) << "Enter on the field starts typing";
  const LevelGrid level = *resolvedLevel(LevelSet::New, 3);
  in.textInput(groupedLevelCode(writeLevelCode(level)));
  h.step();
  // The same key that started the typing ends it; the field has let go of the focus before Tab is
  // used again to look for the button.
  press("return");
  EXPECT_FALSE(field().focused());
  ASSERT_TRUE(focusOn("ImportCodeButton"));
  press("return");
  ASSERT_TRUE(question().activeInHierarchy()) << "slot 5 holds a level";

  press("escape");
  EXPECT_FALSE(question().activeInHierarchy()) << "Escape answers NO first";
  EXPECT_TRUE(importPanel().activeInHierarchy());
  EXPECT_EQ(h.store().getString("Levels5"), "9/9/9/");
  press("escape");
  EXPECT_FALSE(importPanel().activeInHierarchy()) << "then closes the panel";
  EXPECT_EQ(h.engine().scenes().current(), core::LevelEditor);

  ASSERT_TRUE(focusOn("ShareButton"));
  // Space works a button as Return does; the import above was driven with Return.
  press("space");
  ASSERT_TRUE(sharePanel().activeInHierarchy());
  EXPECT_EQ(clipboard().text(), writeLevelCode(CreateLevelBoard::CreateLevel));
  press("escape");
  EXPECT_FALSE(sharePanel().activeInHierarchy());
  // The same key now has no panel to close and leaves the scene, so one more frame is given for
  // the change.
  press("escape");
  h.step();
  EXPECT_EQ(h.engine().scenes().current(), core::CustomLevelSelect) << "with nothing open, Escape leaves";
}

TEST_F(LevelCodePanels, TheSlotTheEditorWorksOnFollowsTheCustomScreenAndThePanel) {
  h.store().setString("Levels8", "4/");
  openEditorForSlot(11);  // an empty slot: the editor still knows which
  EXPECT_EQ(CreateLevelBoard::EditSlot, 11);
  // The two values are kept apart: the store names a slot to load and stays 0 for an empty one,
  // while EditSlot remembers 11.
  EXPECT_EQ(h.store().getInt("LevelsEditLoad"), 0);
  // Puts the panel into load mode first; Save_LoadLevel serves both directions, and in save mode
  // it would be writing slot 8.
  h.find<CreateLevelBoard>()->LoadLvlregime();
  Ui_LoaderLevel::LevelToSave = 8;
  h.find<Ui_SlotPanelSwitch>()->loader->Save_LoadLevel();
  EXPECT_EQ(CreateLevelBoard::EditSlot, 8) << "a slot loaded on the panel";
}

TEST_F(LevelCodePanels, ABattleOnACodeRestartsOnItAndChoosingASlotEndsIt) {
  const LevelGrid level = *resolvedLevel(LevelSet::Classic, 16);
  h.store().setString("Levels2", writeLevelText(*resolvedLevel(LevelSet::Classic, 1)));
  // The store points to slot 2, which holds another level, so the first check passes only if the
  // code's level wins over the slot's.
  h.store().setInt("LevelsEditLoad", 2);
  LoadBoard::LevelFromCode = level;
  // Compares the built field with a grid by tile name, cell by cell, looking each code up by the
  // cell's centre.
  auto builtAs = [&](const LevelGrid& grid) {
    const engine::Object* board = findBoard(h.world());
    if (!board) return false;
    LongLvl wide;
    spreadLevel(grid, wide);
    for (const engine::Object* cell : board->children()) {
      const engine::Vec2 at = cell->position().xy();
      const int x = static_cast<int>(at.x), y = static_cast<int>(at.y);
      // Kept-clear cells are built empty whatever the grid stores there, so the grid's own code
      // must not be expected for them.
      const std::int32_t code = isKeptClear(x, y) ? kEmpty : wide.atCentre(x, y);
      if (cell->name() != tileName(code)) return false;
    }
    // The loop sees only the cells that exist, so a field with none would pass it; the count rules
    // that out.
    return board->children().size() == static_cast<std::size_t>(kGridCells);
  };
  h.load(core::CustomBattle);
  h.step(2);
  EXPECT_TRUE(builtAs(level));
  // The scene is built again, so the level from the code has to outlive the battle that first used
  // it.
  h.find<battle::LevelManager>()->RestartLevel();
  h.step(2);
  EXPECT_TRUE(builtAs(level)) << "RESTART plays the code's level again";
  EXPECT_EQ(h.store().getInt("LevelsEditLoad"), 2);

  h.load(core::CustomLevelSelect);
  h.step();
  // No edit mode is chosen this time, so the slot is played. Choosing it also drops the code's
  // level, which would otherwise win again.
  h.object("Slot2")->get<Ui_change_level_parameter>()->Load_Edit();
  h.step(2);
  EXPECT_FALSE(LoadBoard::LevelFromCode.has_value());
  EXPECT_TRUE(builtAs(*resolvedLevel(LevelSet::Classic, 1))) << "a slot chosen: its level";
}

TEST_F(LevelCodePanels, SaveToSlotAfterABattleOnACodeOpensTheEditorOnItsLevel) {
  const LevelGrid level = *resolvedLevel(LevelSet::New, 14);
  // Slot 3 is named as the one to load and holds a level of its own, so an editor that followed
  // the store would show "1/1/1/" and not the code's level.
  h.store().setInt("LevelsEditLoad", 3);
  h.store().setString("Levels3", "1/1/1/");
  LoadBoard::LevelFromCode = level;
  h.load(core::CustomBattle);
  h.step(2);
  EXPECT_FALSE(h.click("#SaveToSlotButton")) << "shown only on the game-over screen";
  auto& lm = *h.find<battle::LevelManager>();
  lm.GameOver();
  // The wait is turned into whole frames; the cast drops any fraction, and the three extra frames
  // cover that and the screen's appearing.
  h.step(static_cast<int>(lm.gameoverTime / Harness::kFrameSeconds) + 3);
  const std::string before = dump();
  ASSERT_TRUE(h.click("#SaveToSlotButton"));
  h.step(2);
  EXPECT_EQ(h.engine().scenes().current(), core::LevelEditor);
  EXPECT_EQ(CreateLevelBoard::CreateLevel, level);
  EXPECT_EQ(h.store().getInt("LevelsEditLoad"), 0) << "the editor starts from its grid";
  EXPECT_EQ(h.store().getString("Levels3"), "1/1/1/") << "no slot written";
  ASSERT_TRUE(h.click("#SaveButton"));
  ASSERT_TRUE(h.click("#SlotButton10"));
  ASSERT_TRUE(h.click("#YesButton"));
  EXPECT_EQ(h.store().getString("Levels10"), writeLevelText(level));

  // A battle on a slot has no such offer.
  LoadBoard::LevelFromCode.reset();
  h.load(core::CustomBattle);
  h.step(2);
  EXPECT_EQ(h.object("SaveToSlotButton"), nullptr);
}

}  // namespace
}  // namespace levels
