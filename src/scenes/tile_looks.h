#pragma once
// The one place where field objects get their pictures.

#include <string_view>

#include "levels/tile_look.h"

namespace scenes {

/// The decorator every scene hands to the tile, border and editor-mark templates.
levels::TileLook tileLook();

/// The picture of a whole cell of tile code `code` (the empty cell's for a code that is none), as
/// the editor's palette, the level previews and the level sheet show a cell.
std::string_view tilePicture(int code);

}  // namespace scenes
