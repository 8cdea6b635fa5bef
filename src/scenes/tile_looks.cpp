#include "scenes/tile_looks.h"

namespace scenes {

levels::TileLook tileLook() {
  // Drawing attaches the sprites here: a sprite of `image` at `order` on `piece`. Until the
  // sprite component exists the field is built without pictures.
  return [](engine::Object& piece, std::string_view image, int order) {
    (void)piece;
    (void)image;
    (void)order;
  };
}

}  // namespace scenes
