#include "level_code_commands.h"

#include <iostream>
#include <memory>
#include <string>

#include "engine/store/store.h"
#include "engine/store/store_folder.h"
#include "levels/level_code.h"
#include "levels/slot_keys.h"
#include "scenes/slot_grid.h"
#include "store_access.h"

namespace app {

namespace {

// Why `slot` is no custom slot; empty when it is one.
std::string slotProblem(int slot) {
  if (slot >= 1 && slot <= scenes::kSlotCount) return "";
  return "there is no slot " + std::to_string(slot) + ": the custom slots are 1 to " +
         std::to_string(scenes::kSlotCount);
}

// The store to read a slot from: read only, so it works beside a running game.
std::unique_ptr<engine::Store> openStoreToRead(const Options& options) {
  try {
    return engine::Store::openReadOnly(engine::storeFolder(options.dataDir) / engine::kStoreFileName);
  } catch (const std::exception& e) {
    std::cerr << "tankwaves: cannot read the save store: " << e.what() << "\n";
    return nullptr;
  }
}

// The code's level with its warning printed, or nothing with its refusal printed.
std::optional<levels::LevelGrid> takeCode(const std::string& code) {
  const levels::LevelCodeRead read = levels::readLevelCode(code);
  if (!read.taken()) {
    std::cerr << "tankwaves: the level code is refused: " << read.reason << "\n";
    return std::nullopt;
  }
  if (read.baseOutOfReach()) std::cerr << "tankwaves: warning: " << read.warning() << "\n";
  return read.grid;
}

}  // namespace

int exportLevel(const Options& options) {
  const int slot = *options.exportLevel;
  if (const std::string problem = slotProblem(slot); !problem.empty()) {
    std::cerr << "tankwaves: --export-level: " << problem << "\n";
    return 1;
  }
  const std::unique_ptr<engine::Store> store = openStoreToRead(options);
  if (!store) return 1;
  if (!levels::slotHoldsLevel(*store, slot)) {
    std::cerr << "tankwaves: --export-level: slot " << slot << " holds no level\n";
    return 1;
  }
  // Read as the custom battle reads it: from an empty grid, so a short text leaves empty cells.
  levels::LevelGrid grid;
  int row = 0, column = 0;
  levels::readLevelText(store->getString(levels::slotKey(slot)), grid, row, column);
  if (const int odd = levels::cellsWithoutTile(grid); odd > 0) {
    std::cerr << "tankwaves: warning: slot " << slot << " has " << odd
              << " cell(s) with a code that is no tile; the level code holds the empty cells the battle builds there\n";
  }
  std::cout << levels::writeLevelCode(grid) << "\n";
  std::cout.flush();
  if (!std::cout) {
    std::cerr << "tankwaves: cannot write the level code to standard output\n";
    return 1;
  }
  return 0;
}

int importLevel(const Options& options) {
  const std::optional<levels::LevelGrid> grid = takeCode(*options.importLevel);
  if (!grid) return 1;
  const int slot = *options.slot;
  if (const std::string problem = slotProblem(slot); !problem.empty()) {
    std::cerr << "tankwaves: --slot: " << problem << "\n";
    return 1;
  }
  // A write, with the data folder's lock: beside a running game it refuses as a second game does.
  const std::optional<WritableStore> opened = openStoreToWrite(options, false);
  if (!opened) return 1;
  engine::Store* store = opened->store.get();
  engine::StoreBatch batch;
  batch.setString(levels::slotKey(slot), levels::writeLevelText(*grid));
  if (!store->commit(batch)) {
    std::cerr << "tankwaves: cannot write slot " << slot << ": the store refused the write\n";
    return 1;
  }
  return 0;
}

std::optional<levels::LevelGrid> levelToPlay(const Options& options) { return takeCode(*options.playLevel); }

}  // namespace app
