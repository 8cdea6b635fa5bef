// The level editor in its scene: the cursor and its marks, placements, save and load.
#include "editor/create_level_board.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/scene_numbers.h"
#include "editor/ui_save_level_manager.h"
#include "harness/harness.h"
#include "levels/builtin_levels.h"
#include "levels/field_build.h"
#include "levels/field_test_support.h"
#include "levels/tile_code.h"

namespace levels {
namespace {

using testing::tileAt;
using testing_support::Harness;

// Opens the editor scene and checks the cursor, its two marks, the placements and the level text
// against the static grid and the field built from it. The cursor is a row and a column,
// ArrayIndexY and ArrayIndexX; operations may leave it outside the grid, and the next frames bring
// it back and draw it. A test calls open() first, since that sets the editor pointer the helpers
// use, and anything the scene should find in the store or the grid is put there before. The static
// state outlives a scene and is reset around each test.
class LevelEditor : public ::testing::Test {
 protected:
  void SetUp() override { testing::resetLevelState(); }
  void TearDown() override { testing::resetLevelState(); }

  CreateLevelBoard& open() {
    h.load(core::LevelEditor);
    h.step();
    editor = h.find<CreateLevelBoard>();
    return *editor;
  }
  // Steps a frame so the marks are drawn at the new cell. That frame would also pull a position
  // outside the grid back in, so tests that need one set the two indexes themselves.
  void cursorTo(int row, int column) {
    editor->ArrayIndexY = row;
    editor->ArrayIndexX = column;
    h.step();
  }
  // Runs exactly one frame, with the key down; the release is seen only by the caller's next step.
  void pressKey(const std::string& key) {
    h.engine().input().keyDown(key);
    h.step();
    h.engine().input().keyUp(key);
  }
  std::pair<int, int> cursor() const { return {editor->ArrayIndexY, editor->ArrayIndexX}; }
  engine::Vec2 drawnAt() const { return editor->instance->position().xy(); }
  engine::Vec2 markerAt() const { return editor->Noinstance->position().xy(); }
  // Looked up on every call, because a rebuild puts a new holder in place of the old one.
  const engine::Object& board() { return *findBoard(h.world()); }

  Harness h;
  CreateLevelBoard* editor = nullptr;
};

TEST_F(LevelEditor, OpensWithTheCursorTopLeftOverAnEmptyField) {
  CreateLevelBoard::CreateLevel[4][4] = kMetal;  // kept from before: not drawn until a placement
  open();
  EXPECT_EQ(cursor(), std::make_pair(0, 0));
  EXPECT_EQ(drawnAt(), (engine::Vec2{-12, 12}));
  EXPECT_EQ(markerAt(), (engine::Vec2{-12, 12})) << "the top-left cell is kept clear";
  EXPECT_EQ(editor->instance->name(), "EditorCursor");
  EXPECT_EQ(editor->Noinstance->name(), "EditorNoEntry");
  EXPECT_TRUE(board().children().empty());
  // No text at all, which differs from the empty text left after opening with a slot that has
  // none.
  EXPECT_FALSE(CreateLevelBoard::LvlString.has_value());
  EXPECT_EQ(CreateLevelBoard::CreateLevel[4][4], kMetal);
}

// A move by its arrow key and by its button's operation.
struct Move {
  const char* key;
  void (*button)(CreateLevelBoard&);
};
constexpr Move kUp{"up", [](CreateLevelBoard& e) { e.Up(); }};
constexpr Move kDown{"down", [](CreateLevelBoard& e) { e.Down(); }};
constexpr Move kLeft{"left", [](CreateLevelBoard& e) { e.Left(); }};
constexpr Move kRight{"right", [](CreateLevelBoard& e) { e.Right(); }};

struct CursorCase {
  int row, column;
  Move move;
  std::pair<int, int> first;    // where the cursor stands on the frame after the move
  // Differs from the first position when one frame's correction leaves the column outside the
  // grid.
  std::pair<int, int> settled;  // and one frame later
};
// Within a frame the column is corrected before the row. Right from 12,14 gives column 15, so
// 13,0, and then row 13 wraps to 0,1, all in one frame. Down from 12,14 gives row 13, which wraps
// to row 0 and moves the column on to 15; the column's turn has passed, so 0,15 is drawn for a
// frame before it becomes 1,0.
const CursorCase kCursorCases[] = {
    {5, 5, kRight, {5, 6}, {5, 6}}, {5, 5, kLeft, {5, 4}, {5, 4}},    {5, 5, kUp, {4, 5}, {4, 5}},
    {5, 5, kDown, {6, 5}, {6, 5}},  {0, 14, kRight, {1, 0}, {1, 0}},  {12, 14, kRight, {0, 1}, {0, 1}},
    {12, 5, kDown, {0, 6}, {0, 6}}, {12, 14, kDown, {0, 15}, {1, 0}}, {0, 0, kLeft, {12, 13}, {12, 13}},
    {0, 3, kUp, {12, 2}, {12, 2}},  {0, 0, kUp, {12, -1}, {11, 14}},  {3, 0, kLeft, {2, 14}, {2, 14}},
};

// Does no range check, because the cursor is also drawn outside the grid: row 0, column 15 gives x
// 2 * 15 - 12 = 18 and y 12.
engine::Vec2 centreOf(std::pair<int, int> cell) {
  return {static_cast<float>(2 * cell.second - 12), static_cast<float>(12 - 2 * cell.first)};
}

TEST_F(LevelEditor, ArrowKeysMoveTheCursorOnTheNextFrame) {
  open();
  for (const CursorCase& c : kCursorCases) {
    SCOPED_TRACE(std::string(c.move.key) + " from " + std::to_string(c.row) + "," + std::to_string(c.column));
    cursorTo(c.row, c.column);
    pressKey(c.move.key);
    EXPECT_EQ(drawnAt(), centreOf({c.row, c.column})) << "the key is read after the cursor was drawn";
    // The move made by the key shows up in this frame; the key is already up, so the cursor moves
    // once only.
    h.step();
    EXPECT_EQ(cursor(), c.first);
    EXPECT_EQ(drawnAt(), centreOf(c.first));
    h.step();
    EXPECT_EQ(cursor(), c.settled);
    EXPECT_EQ(drawnAt(), centreOf(c.settled));
  }
}

TEST_F(LevelEditor, ArrowButtonsMoveTheCursorInTheSameFrame) {
  open();
  for (const CursorCase& c : kCursorCases) {
    SCOPED_TRACE(std::string(c.move.key) + " button from " + std::to_string(c.row) + "," + std::to_string(c.column));
    cursorTo(c.row, c.column);
    // Called before the frame, so the single step that follows both corrects and draws the new
    // position.
    c.move.button(*editor);
    h.step();
    EXPECT_EQ(cursor(), c.first);
    EXPECT_EQ(drawnAt(), centreOf(c.first));
    EXPECT_EQ(editor->CursX, static_cast<int>(centreOf(c.first).x));
    EXPECT_EQ(editor->CursY, static_cast<int>(centreOf(c.first).y));
    h.step();
    EXPECT_EQ(cursor(), c.settled);
  }
}

TEST_F(LevelEditor, TheNoEntryMarkerShowsExactlyOnKeptClearCells) {
  open();
  int shown = 0;
  for (int r = 0; r < kGridRows; ++r) {
    for (int c = 0; c < kGridColumns; ++c) {
      cursorTo(r, c);
      const CellCentre centre = cellCentre(r, c);
      const engine::Vec2 at{static_cast<float>(centre.x), static_cast<float>(centre.y)};
      if (isKeptClearCell(r, c)) {
        EXPECT_EQ(markerAt(), at) << r << "," << c;
        ++shown;
      } else {
        // The marker is parked here, outside the field, whose centres run from -12 to 16 across
        // and from -12 to 12 up.
        EXPECT_EQ(markerAt(), (engine::Vec2{-20, 20})) << r << "," << c;
      }
    }
  }
  // Guards the loop itself: if no cell were reported as kept clear, the checks inside it could
  // still pass.
  EXPECT_EQ(shown, 15);
}

TEST_F(LevelEditor, APlacementWritesStepsOnAndRebuildsTheWholeField) {
  open();
  // The empty holder made on opening. It may be asked about only until the next step, since a
  // removed object goes at the frame's end.
  const engine::Object* before = &board();
  editor->Bush();
  EXPECT_EQ(CreateLevelBoard::CreateLevel[0][0], kBush);
  EXPECT_EQ(cursor(), std::make_pair(0, 1));
  EXPECT_TRUE(before->removalPending());
  // 13 rows of 15 columns: one object for every cell, empty ones included.
  ASSERT_EQ(board().children().size(), 195u);
  EXPECT_EQ(tileAt(board(), -12, 12)->name(), "Empty") << "kept clear: the bush is stored, not built";
  h.step();
  EXPECT_EQ(drawnAt(), (engine::Vec2{-10, 12}));
  int holders = 0;
  for (const engine::Object* o : h.world().roots()) holders += o->name() == "Board";
  EXPECT_EQ(holders, 1);

  editor->Bush();
  EXPECT_EQ(tileAt(board(), -10, 12)->name(), "Bush");
}

TEST_F(LevelEditor, EveryPaletteOperationPlacesItsCode) {
  struct Case {
    void (*place)(CreateLevelBoard&);
    std::int32_t code;
  };
  const Case cases[] = {
      {[](CreateLevelBoard& e) { e.Clear(); }, kEmpty},
      {[](CreateLevelBoard& e) { e.Bush(); }, kBush},
      {[](CreateLevelBoard& e) { e.Ice(); }, kIce},
      {[](CreateLevelBoard& e) { e.Water(); }, kWater},
      {[](CreateLevelBoard& e) { e.BigBrick(); }, kBrick},
      {[](CreateLevelBoard& e) { e.BigBrick01(); }, kBrickTop},
      {[](CreateLevelBoard& e) { e.BigBrick02(); }, kBrickRight},
      {[](CreateLevelBoard& e) { e.BigBrick03(); }, kBrickBottom},
      {[](CreateLevelBoard& e) { e.BigBrick04(); }, kBrickLeft},
      {[](CreateLevelBoard& e) { e.BigMetal(); }, kMetal},
      {[](CreateLevelBoard& e) { e.BigMetal01(); }, kMetalTop},
      {[](CreateLevelBoard& e) { e.BigMetal02(); }, kMetalRight},
      {[](CreateLevelBoard& e) { e.BigMetal03(); }, kMetalBottom},
      {[](CreateLevelBoard& e) { e.BigMetal04(); }, kMetalLeft},
  };
  open();
  CreateLevelBoard::CreateLevel[3][0] = kWater;  // the clear placement must overwrite
  cursorTo(3, 0);
  // Each placement steps the cursor on, so the 14 cases fill columns 0 to 13 of row 3 and a case's
  // index is also its column.
  for (const Case& c : cases) {
    c.place(*editor);
    h.step();
  }
  for (std::size_t i = 0; i < std::size(cases); ++i) {
    const int column = static_cast<int>(i);
    EXPECT_EQ(CreateLevelBoard::CreateLevel[3][column], cases[i].code);
    // Holds the code placed last, so it is the same for every column here.
    EXPECT_EQ(editor->MapElement, kMetalLeft);
    const CellCentre centre = cellCentre(3, column);
    EXPECT_EQ(tileAt(board(), centre.x, centre.y)->name(), tileName(cases[i].code));
  }
  EXPECT_EQ(cursor(), std::make_pair(3, 14));
}

TEST_F(LevelEditor, APlacementOutsideTheGridChangesNothing) {
  open();
  // A placement inside the grid first, so there is a complete field whose holder can be compared
  // afterwards.
  editor->Water();
  h.step();
  const engine::Object* field = &board();
  const LevelGrid grid = CreateLevelBoard::CreateLevel;
  const std::pair<int, int> outside[] = {{0, 15}, {13, 0}, {-1, 4}, {4, -1}};
  for (auto [row, column] : outside) {
    // Set without a step, because a frame would bring the cursor back into the grid before the
    // placement.
    editor->ArrayIndexY = row;
    editor->ArrayIndexX = column;
    editor->BigMetal();
    EXPECT_EQ(CreateLevelBoard::CreateLevel, grid);
    EXPECT_EQ(&board(), field);
    EXPECT_FALSE(field->removalPending());
    EXPECT_EQ(cursor(), std::make_pair(row, column));
  }
}

TEST_F(LevelEditor, APlacementInTheLastCellWrapsToTheSecondColumnOfTheTopRow) {
  open();
  cursorTo(12, 14);
  editor->BigBrick();
  // The step past column 14 happens at once and gives 13,0. The next frame wraps row 13 to the top
  // and moves the column on by one, so 0,0 is passed over.
  EXPECT_EQ(cursor(), std::make_pair(13, 0));
  h.step();
  EXPECT_EQ(cursor(), std::make_pair(0, 1));
  EXPECT_EQ(CreateLevelBoard::CreateLevel[12][14], kBrick);
  EXPECT_EQ(tileAt(board(), 16, -12)->name(), "Brick");
}

TEST_F(LevelEditor, SavingAnUntouchedGridGivesTheAllZeroTextAndWritesNothing) {
  open();
  const auto before = h.store().entries().size();
  // Fills only LvlString and the mode; the store is written later, once a slot is confirmed on the
  // panel.
  editor->SaveLevel();
  std::string zeros;
  for (int i = 0; i < kGridCells; ++i) zeros += "0/";
  EXPECT_EQ(CreateLevelBoard::LvlString, zeros);
  EXPECT_EQ(UI_SaveLevelManager::regime, "SaveLevel");
  h.step();
  EXPECT_EQ(h.store().entries().size(), before);

  editor->LoadLvlregime();
  EXPECT_FALSE(CreateLevelBoard::LvlString.has_value());
  EXPECT_EQ(UI_SaveLevelManager::regime, "LoadLevel");
}

TEST_F(LevelEditor, LoadingATextFillsTheGridAndTheField) {
  open();
  // Somewhere in the middle, to show that a load starts from the first cell and not from the
  // cursor.
  cursorTo(6, 6);
  CreateLevelBoard::LvlString = writeLevelText(*classicGrid(1));
  editor->LoadLvlFromText();
  EXPECT_EQ(CreateLevelBoard::CreateLevel, *classicGrid(1));
  // Reading places all 195 cells in turn, so the cursor ends where a placement in the last cell
  // leaves it.
  EXPECT_EQ(cursor(), std::make_pair(13, 0));
  h.step();
  EXPECT_EQ(cursor(), std::make_pair(0, 1));
  EXPECT_EQ(drawnAt(), (engine::Vec2{-10, 12}));
  // Row 1, column 1 has its centre at 2 * 1 - 12 = -10 and 12 - 2 * 1 = 10; the metal at 2, 6 is
  // row 3, column 7.
  EXPECT_EQ(tileAt(board(), -10, 10)->name(), "Brick");
  EXPECT_EQ(tileAt(board(), 2, 6)->name(), "Metal");

  // A text is read over the grid, which is not cleared first.
  CreateLevelBoard::LvlString = "2/3/";
  editor->LoadLvlFromText();
  EXPECT_EQ(CreateLevelBoard::CreateLevel[0][0], kIce);
  EXPECT_EQ(CreateLevelBoard::CreateLevel[0][1], kWater);
  EXPECT_EQ(CreateLevelBoard::CreateLevel[1][1], kBrick) << "the rest stays as it was";
  // Two cells were read, so the cursor stands on the third although it was at column 1 before the
  // load.
  EXPECT_EQ(cursor(), std::make_pair(0, 2));
}

TEST_F(LevelEditor, OpeningWithASlotLoadsIt) {
  // Both entries are needed before the scene opens: the number says which slot to load, and the
  // text is its level.
  h.store().setString("Levels5", writeLevelText(*classicGrid(4)));
  h.store().setInt("LevelsEditLoad", 5);
  open();
  EXPECT_EQ(CreateLevelBoard::CreateLevel, *classicGrid(4));
  EXPECT_EQ(CreateLevelBoard::LvlString, writeLevelText(*classicGrid(4)));
  EXPECT_EQ(cursor(), std::make_pair(0, 1));
  ASSERT_EQ(board().children().size(), 195u);
  int holders = 0;
  for (const engine::Object* o : h.world().roots()) holders += o->name() == "Board";
  EXPECT_EQ(holders, 1) << "the empty holder made first is gone";
}

TEST_F(LevelEditor, OpeningWithAnEmptySlotDrawsTheGridItKeeps) {
  CreateLevelBoard::CreateLevel[2][2] = kWater;
  // Slot 8 has no text. Nothing is read over the grid and the cursor stays at 0,0, but the field
  // is still built, so the water kept at row 2, column 2 appears at -8, 8.
  h.store().setInt("LevelsEditLoad", 8);
  open();
  EXPECT_EQ(CreateLevelBoard::LvlString, "");
  EXPECT_EQ(CreateLevelBoard::CreateLevel[2][2], kWater);
  EXPECT_EQ(tileAt(board(), -8, 8)->name(), "Water");
  EXPECT_EQ(cursor(), std::make_pair(0, 0));
}

}  // namespace
}  // namespace levels
