// The level editor by keys and pointer: placing with Enter and Space, stepping the palette, a
// focused control taking the keys, the open slot panel holding them back, pressing a field cell
// to move the cursor there, and the grid lines over the cells.
#include "editor/editor_controls.h"

#include <gtest/gtest.h>

#include <limits>

#include <string>
#include <vector>

#include "core/scene_numbers.h"
#include "editor/create_level_board.h"
#include "editor/editor_grid_lines.h"
#include "engine/ui/ui_button.h"
#include "engine/ui/ui_focus_navigator.h"
#include "engine/world/camera.h"
#include "harness/harness.h"
#include "levels/field_test_support.h"
#include "levels/tile_code.h"

namespace levels {
namespace {

using testing_support::Harness;

class EditorControlsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    testing::resetLevelState();
    h.load(core::LevelEditor);
    h.step();
    editor = h.find<CreateLevelBoard>();
  }
  void TearDown() override { testing::resetLevelState(); }

  void press(const std::vector<std::string>& keys) {
    for (const std::string& key : keys) {
      h.engine().input().keyDown(key);
      h.step();
      h.engine().input().keyUp(key);
      h.step();
    }
  }
  void cursorTo(int row, int column) {
    editor->ArrayIndexY = row;
    editor->ArrayIndexX = column;
    h.step();
  }
  std::pair<int, int> cursor() const { return {editor->ArrayIndexY, editor->ArrayIndexX}; }
  engine::Vec2 screenOf(engine::Vec2 world) { return engine::Camera::current(h.world())->worldToScreen(world); }
  engine::Vec2 cellOnScreen(int row, int column) {
    const CellCentre c = cellCentre(row, column);
    return screenOf({static_cast<float>(c.x), static_cast<float>(c.y)});
  }
  engine::UiButton& button(const char* name) { return *h.object(name)->get<engine::UiButton>(); }

  Harness h;
  CreateLevelBoard* editor = nullptr;
};

TEST_F(EditorControlsTest, EnterAndSpacePlaceTheSelectedTileAtTheCursor) {
  struct Case {
    std::vector<std::string> keys;
    std::vector<std::int32_t> row2;  // columns 3, 4, 5 of row 2 afterwards
    std::pair<int, int> cursor;
  };
  const Case cases[] = {
      {{"return"}, {kBrick, kEmpty, kEmpty}, {2, 4}},
      {{"space", "space"}, {kBrick, kBrick, kEmpty}, {2, 5}},
      {{"e", "return", "q", "q", "space"}, {kBrickTop, kWater, kEmpty}, {2, 5}},
      {{"q"}, {kEmpty, kEmpty, kEmpty}, {2, 3}},  // choosing places nothing
  };
  for (const Case& c : cases) {
    testing::resetLevelState();
    editor->MapElement = kBrick;
    editor->LongLvl = {};
    cursorTo(2, 3);
    press(c.keys);
    std::string keys;
    for (const auto& k : c.keys) keys += k + " ";
    for (int i = 0; i < 3; ++i)
      EXPECT_EQ(CreateLevelBoard::CreateLevel[2][3 + i], c.row2[i]) << keys << "column " << 3 + i;
    EXPECT_EQ(cursor(), c.cursor) << keys;
  }
  // The placed tile is built.
  EXPECT_EQ(testing::tileAt(*findBoard(h.world()), cellCentre(2, 3).x, cellCentre(2, 3).y)->name(),
            tileName(kBrickTop));
}

TEST_F(EditorControlsTest, QAndEStepThroughThePaletteAndItsButtonShowsTheChoice) {
  struct Case {
    std::int32_t from;
    std::vector<std::string> keys;
    std::int32_t to;
  };
  const Case cases[] = {
      {kEmpty, {"e"}, kBush},
      {kEmpty, {"q"}, kMetalLeft},
      {kMetalLeft, {"e"}, kEmpty},
      {kWater, {"e", "e", "q"}, kBrick},
      {kBrick, {"q", "q", "q", "q", "q"}, kMetalLeft},
      {-5, {"e"}, kEmpty},
      {99, {"q"}, kMetalLeft},  // a code set from outside the palette
  };
  for (const Case& c : cases) {
    editor->MapElement = c.from;
    press(c.keys);
    EXPECT_EQ(editor->MapElement, c.to) << "from " << c.from;
  }
  editor->MapElement = kBrickRight;
  h.step();
  for (const char* name : {"Clear", "BigBrick02", "BigMetal04"})
    EXPECT_EQ(button(name).chosen, std::string(name) == "BigBrick02") << name;
  ASSERT_TRUE(h.click("#Water"));
  EXPECT_TRUE(button("Water").chosen) << "a click on the palette chooses too";
  EXPECT_FALSE(button("BigBrick02").chosen);
}

TEST_F(EditorControlsTest, AFocusedControlTakesTheKeysAndTheStopAfterTheLastGivesThemBack) {
  editor->MapElement = kMetal;
  cursorTo(4, 4);
  press({"tab", "tab"});  // the second control in reading order: the bush on the palette
  ASSERT_EQ(h.find<engine::FocusNavigator>()->focused(), &button("Bush"));
  press({"return"});
  EXPECT_EQ(CreateLevelBoard::CreateLevel[4][4], kBush) << "Enter pressed the bush button";
  EXPECT_EQ(cursor(), std::make_pair(4, 5)) << "one placement, not two";
  press({"e", "space"});
  EXPECT_EQ(CreateLevelBoard::CreateLevel[4][5], kBush) << "space pressed it again; e chose nothing";
  EXPECT_EQ(editor->MapElement, kBush);

  // A pointer press hides the focus: the keys are the field's again.
  h.engine().input().mouseDown(cellOnScreen(6, 6));
  h.step();
  h.engine().input().mouseUp(cellOnScreen(6, 6));
  h.step();
  EXPECT_EQ(h.find<engine::FocusNavigator>()->focused(), nullptr);
  press({"e", "return"});
  EXPECT_EQ(CreateLevelBoard::CreateLevel[6][6], kIce);
}

TEST_F(EditorControlsTest, TheOpenSlotPanelHoldsTheFieldKeysBack) {
  editor->MapElement = kBrick;
  cursorTo(5, 5);
  ASSERT_TRUE(h.click("#SaveButton"));
  press({"e", "return", "space"});
  EXPECT_EQ(CreateLevelBoard::CreateLevel[5][5], kEmpty);
  EXPECT_EQ(editor->MapElement, kBrick);
  EXPECT_EQ(cursor(), std::make_pair(5, 5));
}

TEST_F(EditorControlsTest, PressingAFieldCellPutsTheCursorThere) {
  struct Case {
    engine::Vec2 offset;  // world units from the cell centre
    int row, column;
  };
  const Case cases[] = {
      {{0, 0}, 0, 0},         {{0, 0}, 12, 14}, {{0, 0}, 6, 7},  {{0.9f, 0.9f}, 3, 3},
      {{-0.9f, -0.9f}, 3, 3}, {{0, 0}, 0, 14},  {{0, 0}, 12, 0},
  };
  for (const Case& c : cases) {
    cursorTo(1, 1);
    const CellCentre centre = cellCentre(c.row, c.column);
    const engine::Vec2 at =
        screenOf({static_cast<float>(centre.x) + c.offset.x, static_cast<float>(centre.y) + c.offset.y});
    h.engine().input().mouseDown(at);
    h.step();
    h.engine().input().mouseUp(at);
    h.step();
    EXPECT_EQ(cursor(), std::make_pair(c.row, c.column)) << c.row << ", " << c.column;
    EXPECT_EQ(editor->instance->position().xy(),
              (engine::Vec2{static_cast<float>(centre.x), static_cast<float>(centre.y)}));
  }

  // A finger does the same; a press beside the field, on a button or on the open panel does not.
  cursorTo(1, 1);
  h.engine().input().touchDown(0, cellOnScreen(9, 2));
  h.step();
  h.engine().input().touchUp(0);
  h.step();
  EXPECT_EQ(cursor(), std::make_pair(9, 2));
  const CellCentre last = cellCentre(12, 14);
  for (engine::Vec2 beside : {screenOf({static_cast<float>(last.x) + 1.5f, 0}), screenOf({0, -14.5f})}) {
    int row = -1, column = -1;
    EXPECT_FALSE(editor->object().get<EditorControls>()->cellAt(beside, row, column));
  }
  // Far off the window (a script may touch anywhere a float reaches): no cell, and no number
  // that an int cannot hold on the way (the sanitizer build traps such a conversion).
  const float nan = std::numeric_limits<float>::quiet_NaN();
  for (engine::Vec2 far : {engine::Vec2{1e36f, 1e36f}, engine::Vec2{-1e36f, -1e36f}, engine::Vec2{3e9f, 540},
                           engine::Vec2{960, -3e9f}, engine::Vec2{nan, 540}}) {
    int row = -1, column = -1;
    EXPECT_FALSE(editor->object().get<EditorControls>()->cellAt(far, row, column)) << far.x << ", " << far.y;
    EXPECT_EQ(std::make_pair(row, column), std::make_pair(-1, -1));
  }
  h.engine().input().touchDown(1, {1e36f, 1e36f});
  h.step();
  h.engine().input().touchUp(1);
  h.step();
  EXPECT_EQ(cursor(), std::make_pair(9, 2)) << "a touch off the window moves nothing";
  ASSERT_TRUE(h.click("#Clear"));  // also places, and steps the cursor on by one
  EXPECT_EQ(cursor(), std::make_pair(9, 3));
  ASSERT_TRUE(h.click("#LoadButton"));
  h.engine().input().mouseDown(cellOnScreen(6, 7));
  h.step();
  h.engine().input().mouseUp(cellOnScreen(6, 7));
  h.step();
  EXPECT_EQ(cursor(), std::make_pair(9, 3)) << "the panel lies over the middle of the field";
}

TEST_F(EditorControlsTest, GridLinesRunAlongEveryCellEdge) {
  engine::DrawList list;
  auto* lines = h.find<EditorGridLines>();
  ASSERT_NE(lines, nullptr);
  lines->addDrawing(list);
  std::vector<float> xs, ys;
  for (const engine::DrawCommand& c : list.commands()) {
    ASSERT_EQ(c.kind, engine::DrawCommand::Kind::Fill);
    ASSERT_LT(c.tint.a, 100) << "faint";
    if (c.dest.w < c.dest.h)
      xs.push_back(c.dest.x + c.dest.w / 2);
    else
      ys.push_back(c.dest.y + c.dest.h / 2);
  }
  ASSERT_EQ(xs.size(), static_cast<std::size_t>(kGridColumns + 1));
  ASSERT_EQ(ys.size(), static_cast<std::size_t>(kGridRows + 1));
  // Each line lies halfway between two neighbouring cell centres, the outer ones half a cell out.
  for (int c = 0; c <= kGridColumns; ++c) {
    const float edge = static_cast<float>(cellCentre(0, 0).x) - 1 + 2.0f * static_cast<float>(c);
    EXPECT_NEAR(xs[static_cast<std::size_t>(c)], screenOf({edge, 0}).x, 0.5f) << "column edge " << c;
  }
  for (int r = 0; r <= kGridRows; ++r) {
    const float edge = static_cast<float>(cellCentre(0, 0).y) + 1 - 2.0f * static_cast<float>(r);
    EXPECT_NEAR(ys[static_cast<std::size_t>(r)], screenOf({0, edge}).y, 0.5f) << "row edge " << r;
  }
}

}  // namespace
}  // namespace levels
