/*
 * Edits a level cell by cell: a placement writes its code into `CreateLevel`, `spreadLevel`
 * carries the grid into `LongLvl`, and the field is made from `LongLvl`, so the spread has to run
 * before any build. A load takes the same path starting from `LvlString`, and a save turns the
 * grid back into that string. `onStart` opens the slot stored under `kLevelsEditLoad`; after that
 * each frame normalises the indices, moves the marks and only then reads the arrows.
 */
#include "editor/create_level_board.h"

#include "core/stored_keys.h"
#include "editor/ui_save_level_manager.h"
#include "engine/engine.h"
#include "levels/slot_keys.h"
#include "levels/tile_code.h"

namespace levels {
namespace {
constexpr engine::Vec3 kNoEntryStart{-15, 15, 0};
constexpr engine::Vec3 kNoEntryAway{-20, 20, 0};  // off the field
}  // namespace

void CreateLevelBoard::onStart() {
  CursX = cellCentre(0, 0).x;
  CursY = cellCentre(0, 0).y;
  engine::World& world = object().world();
  if (cursor) instance = &world.copy(cursor, {static_cast<float>(CursX), static_cast<float>(CursY), 0}, 0);
  if (noEntryMarker) Noinstance = &world.copy(noEntryMarker, kNoEntryStart, 0);
  ArrayIndexY = 0;
  ArrayIndexX = 0;
  boardHolder = &world.create(kBoardName);
  // The inherited member hides the namespace's list of the same name; without the qualifier this
  // would assign the member to itself.
  clearPisition = levels::clearPisition;

  const int n = engine().store().getInt(core::keys::kLevelsEditLoad);
  if (n != 0) {
    LvlString = engine().store().getString(slotKey(n));
    LoadLvlFromText();
  } else {
    LvlString.reset();
  }
}

// The checks run once each, and a later one sees what an earlier one changed. A placement at row
// 12, column 14 leaves row 13, column 0, which becomes row 0, column 1. Up from row 0, column 0
// gives row 12, column -1: the column check has already run, so the cursor stays outside the grid
// until the next frame makes it row 11, column 14.
void CreateLevelBoard::normaliseCursor() {
  if (ArrayIndexX == kGridColumns) {
    ArrayIndexX = 0;
    ++ArrayIndexY;
  }
  if (ArrayIndexY == kGridRows) {
    ++ArrayIndexX;
    ArrayIndexY = 0;
  }
  if (ArrayIndexX < 0) {
    ArrayIndexX = kGridColumns - 1;
    --ArrayIndexY;
  }
  if (ArrayIndexY < 0) {
    --ArrayIndexX;
    ArrayIndexY = kGridRows - 1;
  }
}

void CreateLevelBoard::onFrame() {
  normaliseCursor();
  const CellCentre cell = cellCentre(ArrayIndexY, ArrayIndexX);  // also one step outside the grid
  CursX = cell.x;
  CursY = cell.y;
  const engine::Vec3 at{static_cast<float>(CursX), static_cast<float>(CursY), 0};
  if (engine::Object* mark = instance.get()) mark->setPosition(at);
  if (engine::Object* marker = Noinstance.get()) {
    marker->setPosition(kNoEntryAway);
    for (const CellCentre& p : clearPisition)
      if (p.x == CursX && p.y == CursY) marker->setPosition(at);
  }

  const engine::Input& input = engine().input();
  if (input.pressed("up")) Up();
  if (input.pressed("down")) Down();
  if (input.pressed("right")) Right();
  if (input.pressed("left")) Left();
}

void CreateLevelBoard::place(int code) {
  MapElement = code;
  EnrerSprite();
}

void CreateLevelBoard::Clear() { place(kEmpty); }
void CreateLevelBoard::Bush() { place(kBush); }
void CreateLevelBoard::Ice() { place(kIce); }
void CreateLevelBoard::Water() { place(kWater); }
void CreateLevelBoard::BigBrick() { place(kBrick); }
void CreateLevelBoard::BigBrick01() { place(kBrickTop); }
void CreateLevelBoard::BigBrick02() { place(kBrickRight); }
void CreateLevelBoard::BigBrick03() { place(kBrickBottom); }
void CreateLevelBoard::BigBrick04() { place(kBrickLeft); }
void CreateLevelBoard::BigMetal() { place(kMetal); }
void CreateLevelBoard::BigMetal01() { place(kMetalTop); }
void CreateLevelBoard::BigMetal02() { place(kMetalRight); }
void CreateLevelBoard::BigMetal03() { place(kMetalBottom); }
void CreateLevelBoard::BigMetal04() { place(kMetalLeft); }

void CreateLevelBoard::EnrerSprite() {
  // The indices can be outside the grid here, for example at row -1 right after `Up` on the top
  // row, and would then index past `CreateLevel`.
  if (ArrayIndexY < 0 || ArrayIndexY >= kGridRows || ArrayIndexX < 0 || ArrayIndexX >= kGridColumns) return;
  engine::World& world = object().world();
  // Taken before the cursor steps on, because `rebuildCell` needs the position of the cell just
  // written, not of the next one.
  const CellCentre cell = cellCentre(ArrayIndexY, ArrayIndexX);
  CreateLevel[ArrayIndexY][ArrayIndexX] = MapElement;
  if (++ArrayIndexX == kGridColumns) {
    ArrayIndexX = 0;
    ++ArrayIndexY;
  }
  spreadLevel(CreateLevel, LongLvl);
  // Only the written cell changes, so only its copy is made again, in its place under the
  // holder: the field equals a full rebuild. A holder that is not the one this editor built
  // (the empty one it opens with, or one made elsewhere) is replaced by a full build.
  engine::Object* board = findBoard(world);
  if (board && board == boardHolder.get() && rebuildCell(world, *board, cell.x, cell.y, LongLvl, tiles, layout()))
    return;
  removeBoard(world);
  CreateboardHolder();
}

void CreateLevelBoard::CreateboardHolder() { buildBoard(object().world()); }

void CreateLevelBoard::SaveLevel() {
  UI_SaveLevelManager::regime = "SaveLevel";
  LvlString = writeLevelText(CreateLevel);
}

void CreateLevelBoard::LoadLvlregime() {
  LvlString.reset();
  UI_SaveLevelManager::regime = "LoadLevel";
}

void CreateLevelBoard::LoadLvlFromText() {
  ArrayIndexY = 0;
  ArrayIndexX = 0;
  removeBoard(object().world());
  readLevelText(LvlString ? std::string_view(*LvlString) : std::string_view(), CreateLevel, ArrayIndexY, ArrayIndexX);
  spreadLevel(CreateLevel, LongLvl);
  CreateboardHolder();
}

}  // namespace levels
