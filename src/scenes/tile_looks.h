#pragma once
// The one place where field objects get their pictures.

#include "levels/tile_look.h"

namespace scenes {

/// The decorator every scene hands to the tile, border and editor-mark templates.
levels::TileLook tileLook();

}  // namespace scenes
