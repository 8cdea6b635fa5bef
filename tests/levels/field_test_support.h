#pragma once
// Helpers for the field tests: a look decorator that records its calls, a reset of the levels'
// class-wide state, and small readers of built fields.

#include <string>
#include <vector>

#include "editor/create_level_board.h"
#include "editor/ui_loader_level.h"
#include "editor/ui_play_edit_toggle.h"
#include "editor/ui_save_level_manager.h"
#include "engine/world/object.h"
#include "engine/world/world.h"
#include "levels/classic_levels.h"
#include "levels/levels.h"
#include "levels/load_board.h"
#include "levels/tile_look.h"

namespace levels::testing {

struct LookCall {
  engine::ObjectId object = 0;
  std::string image;
  int order = 0;
  engine::Vec2 at;
};

/// Records every picture a template asks for.
class RecordingLook {
 public:
  TileLook look() {
    return [this](engine::Object& piece, std::string_view image, int order) {
      calls.push_back({piece.id(), std::string(image), order, piece.position().xy()});
    };
  }
  std::vector<LookCall> calls;
};

/// Puts every class-wide field of the levels back to its value at program start.
inline void resetLevelState() {
  ClassicLevels::classiclevelload = 0;
  ClassicLevels::classicLevel = LevelGrid{};
  Levels::newlevelload = 0;
  Levels::NewLevel = LevelGrid{};
  CreateLevelBoard::CreateLevel = LevelGrid{};
  CreateLevelBoard::LvlString.reset();
  CreateLevelBoard::EditSlot = 0;
  LoadBoard::LevelFromCode.reset();
  UI_SaveLevelManager::regime.reset();
  Ui_LoaderLevel::LevelToSave = 0;
  Ui_PlayEdit_Toggle::CustumChange = 0;
}

/// Every object under `root` (not `root` itself), depth first.
inline void collect(const engine::Object& root, std::vector<const engine::Object*>& out) {
  for (const engine::Object* child : root.children()) {
    out.push_back(child);
    collect(*child, out);
  }
}

inline std::vector<const engine::Object*> descendantsNamed(const engine::Object& root, const std::string& name) {
  std::vector<const engine::Object*> all, named;
  collect(root, all);
  for (const engine::Object* o : all)
    if (o->name() == name) named.push_back(o);
  return named;
}

/// The names of the holder's tile copies, in their order.
inline std::vector<std::string> tileNames(const engine::Object& board) {
  std::vector<std::string> names;
  for (const engine::Object* tile : board.children()) names.push_back(tile->name());
  return names;
}

/// The tile copy whose centre is (x, y), or null.
inline const engine::Object* tileAt(const engine::Object& board, int x, int y) {
  for (const engine::Object* tile : board.children()) {
    const engine::Vec3 p = tile->position();
    if (p.x == static_cast<float>(x) && p.y == static_cast<float>(y)) return tile;
  }
  return nullptr;
}

}  // namespace levels::testing
