#pragma once
// Where a battle puts the base, its walls, the player's tank and the enemies' entries on the
// field: the battle screen builds them there, and the level editor and the level previews show
// them.

#include <array>

#include "levels/level_grid.h"

namespace scenes {

/// The field's places, from the level grid's kept-clear cells: the player starts left of the
/// base with a free cell between; the base stands in the bottom row's middle column, walled on
/// its left, top and right; the enemies enter at the three kept-clear cells of the top row.
struct BattlePlaces {
  levels::CellCentre playerStart = levels::cellCentre(12, 4);
  levels::CellCentre base = levels::cellCentre(12, 7);
  std::array<levels::CellCentre, 5> walls{levels::cellCentre(12, 6), levels::cellCentre(11, 6),
                                          levels::cellCentre(11, 7), levels::cellCentre(11, 8),
                                          levels::cellCentre(12, 8)};
  std::array<levels::CellCentre, 3> entries{levels::cellCentre(0, 0), levels::cellCentre(0, 7),
                                            levels::cellCentre(0, 14)};
};

inline constexpr BattlePlaces kPlaces{};

static_assert(
    [] {
      for (levels::CellCentre c : kPlaces.walls)
        if (!levels::isKeptClear(c.x, c.y)) return false;
      for (levels::CellCentre c : kPlaces.entries)
        if (!levels::isKeptClear(c.x, c.y)) return false;
      return levels::isKeptClear(kPlaces.playerStart.x, kPlaces.playerStart.y) &&
             levels::isKeptClear(kPlaces.base.x, kPlaces.base.y);
    }(),
    "the base, its walls, the player start and the entry points stand on kept-clear cells");

}  // namespace scenes
