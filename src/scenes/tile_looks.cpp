/*
 * Supplies field pieces with a sprite and a draw order, and maps tile codes to picture names.
 */
#include "scenes/tile_looks.h"

#include <iterator>

#include "engine/platform/sprite_renderer.h"
#include "engine/world/object.h"

namespace scenes {

levels::TileLook tileLook() {
  return [](engine::Object& piece, std::string_view image, int order) {
    auto& sprite = piece.add<engine::SpriteRenderer>(std::string(image));
    sprite.order = order;
  };
}

// The code is the index, so the table's order must follow the tile codes. Code 4 gives
// "tile.brick"; -1 and 14 both fall back to "tile.empty".
std::string_view tilePicture(int code) {
  static constexpr std::string_view kPictures[] = {
      "tile.empty",   "tile.bush",    "tile.ice",   "tile.water",   "tile.brick",   "tile.brick.1", "tile.brick.2",
      "tile.brick.3", "tile.brick.4", "tile.metal", "tile.metal.1", "tile.metal.2", "tile.metal.3", "tile.metal.4",
  };
  return code >= 0 && code < static_cast<int>(std::size(kPictures)) ? kPictures[code] : kPictures[0];
}

}  // namespace scenes
